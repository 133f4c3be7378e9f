-- The tables of Tallovar.rsd, shared by Tallovar and Rostavel.
-- Every stored text is caret-escaped: an apostrophe is kept as "^".
-- Nothing is unique: rows may repeat. The player tables are indexed by their key, so a
-- team's roster is found without reading the whole table; files made without the
-- indexes work the same, only slower.

-- Favourite teams. DefaultTeam is 1 for the team listed first, 0 otherwise,
-- so "DefaultTeam='1'" finds it and "DefaultTeam DESC" sorts it on top.
-- Colours are colour text such as "&h121E3C".
CREATE TABLE Teams (
  TeamName    TEXT,
  ShortName   TEXT,
  HomeColor   TEXT,
  AwayColor   TEXT,
  DefaultTeam INTEGER DEFAULT 0
);

-- Venues of a team, keyed by the team's TeamName.
CREATE TABLE Venues (
  TeamName TEXT,
  Venue    TEXT
);

CREATE TABLE Network (
  NetworkName TEXT
);

CREATE TABLE Sponsor (
  SponsorName TEXT
);

-- Player rosters, one table per sport, keyed by FirstName, LastName and Team.
-- Height and Weight are NUMERIC so that typed digits stored as text read as numbers.
-- s1..s9 count the game in progress; a new player starts at 0.
-- sn1..sn8 are season figures (basketball uses sn1..sn4).
CREATE TABLE Basketball (
  FirstName TEXT,
  LastName  TEXT,
  Number    TEXT,
  Team      TEXT,
  Position  TEXT,
  Height    NUMERIC,
  Weight    NUMERIC,
  Year      TEXT,
  City      TEXT,
  State     TEXT,
  School    TEXT,
  Starter   TEXT,
  s1 INTEGER NOT NULL DEFAULT 0,
  s2 INTEGER NOT NULL DEFAULT 0,
  s3 INTEGER NOT NULL DEFAULT 0,
  s4 INTEGER NOT NULL DEFAULT 0,
  s5 INTEGER NOT NULL DEFAULT 0,
  s6 INTEGER NOT NULL DEFAULT 0,
  s7 INTEGER NOT NULL DEFAULT 0,
  s8 INTEGER NOT NULL DEFAULT 0,
  s9 INTEGER NOT NULL DEFAULT 0,
  sn1 REAL DEFAULT 0,
  sn2 REAL DEFAULT 0,
  sn3 REAL DEFAULT 0,
  sn4 REAL DEFAULT 0,
  sn5 REAL DEFAULT 0,
  sn6 REAL DEFAULT 0,
  sn7 REAL DEFAULT 0,
  sn8 REAL DEFAULT 0
);

CREATE TABLE Football (
  FirstName TEXT,
  LastName  TEXT,
  Number    TEXT,
  Team      TEXT,
  Position  TEXT,
  Height    NUMERIC,
  Weight    NUMERIC,
  Year      TEXT,
  City      TEXT,
  State     TEXT,
  School    TEXT,
  Starter   TEXT,
  s1 INTEGER NOT NULL DEFAULT 0,
  s2 INTEGER NOT NULL DEFAULT 0,
  s3 INTEGER NOT NULL DEFAULT 0,
  s4 INTEGER NOT NULL DEFAULT 0,
  s5 INTEGER NOT NULL DEFAULT 0,
  s6 INTEGER NOT NULL DEFAULT 0,
  s7 INTEGER NOT NULL DEFAULT 0,
  s8 INTEGER NOT NULL DEFAULT 0,
  s9 INTEGER NOT NULL DEFAULT 0,
  sn1 REAL DEFAULT 0,
  sn2 REAL DEFAULT 0,
  sn3 REAL DEFAULT 0,
  sn4 REAL DEFAULT 0,
  sn5 REAL DEFAULT 0,
  sn6 REAL DEFAULT 0,
  sn7 REAL DEFAULT 0,
  sn8 REAL DEFAULT 0
);

CREATE INDEX BasketballPlayerKey ON Basketball (Team, LastName, FirstName);
CREATE INDEX FootballPlayerKey ON Football (Team, LastName, FirstName);
