#pragma once

#include <QImage>

// One function per art file. Each picture is the size of the on-air or console canvas that shows it,
// except where a canvas is laid out larger than what should cover (see strip_art.cpp).
namespace art {

// Score strip and its companions.
QImage scorebar();
QImage scorebarHalf();
QImage maskScorebarTeam();
QImage infobar();
QImage yardage();
QImage flag();
QImage swipe();

// Full-screen and commercial boards.
QImage fullScreen();
QImage maskFullScreenTeam();
QImage commercial();
QImage maskCommercial();
QImage maskCommercialTeam();

// Lower third.
QImage lowerThird();
QImage maskLowerThird();
QImage maskLowerThirdTop();
QImage maskLowerThirdBottom();

// Logo and the consoles' sport pictures.
QImage logo();
QImage logoMask();
QImage basketball();
QImage football();

}  // namespace art
