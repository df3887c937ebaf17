// data1: the movement regions and spawn points of the enemy table, written by hand as fractions of
// the visible screen W x H (origin bottom left, y up). makeDataEnemy copies this file unchanged to
// the head of the generated dataEnemy module, where dataEnemy::load works them out once.
#include "app/tables/dataEnemy.h"

namespace dataEnemy {
namespace {

// {x1 left, y1 top, x2 right, y2 bottom}. 21-60 tile the screen in 10 rows of 4 from the top
// left, 61-70 in 5 rows of 2; there are no regions 19 and 20.
std::map<int, Region> region(double W, double H) {
    return {
        {1, {0 * W, 0.9 * H, 0.5 * W, 0.7 * H}},
        {2, {0.25 * W, 0.9 * H, 0.75 * W, 0.7 * H}},
        {3, {0.5 * W, 0.9 * H, 1 * W, 0.7 * H}},
        {4, {0 * W, 0.9 * H, 1 * W, 0.7 * H}},
        {5, {0 * W, 0.7 * H, 0.5 * W, 0.5 * H}},
        {6, {0.25 * W, 0.7 * H, 0.75 * W, 0.5 * H}},
        {7, {0.5 * W, 0.7 * H, 1 * W, 0.5 * H}},
        {8, {0 * W, 0.7 * H, 1 * W, 0.5 * H}},
        {9, {0 * W, 0.5 * H, 0.5 * W, 0.3 * H}},
        {10, {0.25 * W, 0.5 * H, 0.75 * W, 0.3 * H}},
        {11, {0.5 * W, 0.5 * H, 1 * W, 0.3 * H}},
        {12, {0 * W, 0.5 * H, 1 * W, 0.3 * H}},
        {13, {0 * W, 0.9 * H, 0.5 * W, 0.6 * H}},
        {14, {0.5 * W, 0.9 * H, 1 * W, 0.6 * H}},
        {15, {0 * W, 0.6 * H, 0.5 * W, 0.3 * H}},
        {16, {0.5 * W, 0.6 * H, 1 * W, 0.3 * H}},
        {17, {0 * W, 0.9 * H, 1 * W, 0.6 * H}},
        {18, {0 * W, 0.6 * H, 1 * W, 0.3 * H}},
        {21, {0 * W, 1 * H, 0.25 * W, 0.9 * H}},
        {22, {0.25 * W, 1 * H, 0.5 * W, 0.9 * H}},
        {23, {0.5 * W, 1 * H, 0.75 * W, 0.9 * H}},
        {24, {0.75 * W, 1 * H, 1 * W, 0.9 * H}},
        {25, {0 * W, 0.9 * H, 0.25 * W, 0.8 * H}},
        {26, {0.25 * W, 0.9 * H, 0.5 * W, 0.8 * H}},
        {27, {0.5 * W, 0.9 * H, 0.75 * W, 0.8 * H}},
        {28, {0.75 * W, 0.9 * H, 1 * W, 0.8 * H}},
        {29, {0 * W, 0.8 * H, 0.25 * W, 0.7 * H}},
        {30, {0.25 * W, 0.8 * H, 0.5 * W, 0.7 * H}},
        {31, {0.5 * W, 0.8 * H, 0.75 * W, 0.7 * H}},
        {32, {0.75 * W, 0.8 * H, 1 * W, 0.7 * H}},
        {33, {0 * W, 0.7 * H, 0.25 * W, 0.6 * H}},
        {34, {0.25 * W, 0.7 * H, 0.5 * W, 0.6 * H}},
        {35, {0.5 * W, 0.7 * H, 0.75 * W, 0.6 * H}},
        {36, {0.75 * W, 0.7 * H, 1 * W, 0.6 * H}},
        {37, {0 * W, 0.6 * H, 0.25 * W, 0.5 * H}},
        {38, {0.25 * W, 0.6 * H, 0.5 * W, 0.5 * H}},
        {39, {0.5 * W, 0.6 * H, 0.75 * W, 0.5 * H}},
        {40, {0.75 * W, 0.6 * H, 1 * W, 0.5 * H}},
        {41, {0 * W, 0.5 * H, 0.25 * W, 0.4 * H}},
        {42, {0.25 * W, 0.5 * H, 0.5 * W, 0.4 * H}},
        {43, {0.5 * W, 0.5 * H, 0.75 * W, 0.4 * H}},
        {44, {0.75 * W, 0.5 * H, 1 * W, 0.4 * H}},
        {45, {0 * W, 0.4 * H, 0.25 * W, 0.3 * H}},
        {46, {0.25 * W, 0.4 * H, 0.5 * W, 0.3 * H}},
        {47, {0.5 * W, 0.4 * H, 0.75 * W, 0.3 * H}},
        {48, {0.75 * W, 0.4 * H, 1 * W, 0.3 * H}},
        {49, {0 * W, 0.3 * H, 0.25 * W, 0.2 * H}},
        {50, {0.25 * W, 0.3 * H, 0.5 * W, 0.2 * H}},
        {51, {0.5 * W, 0.3 * H, 0.75 * W, 0.2 * H}},
        {52, {0.75 * W, 0.3 * H, 1 * W, 0.2 * H}},
        {53, {0 * W, 0.2 * H, 0.25 * W, 0.1 * H}},
        {54, {0.25 * W, 0.2 * H, 0.5 * W, 0.1 * H}},
        {55, {0.5 * W, 0.2 * H, 0.75 * W, 0.1 * H}},
        {56, {0.75 * W, 0.2 * H, 1 * W, 0.1 * H}},
        {57, {0 * W, 0.1 * H, 0.25 * W, 0 * H}},
        {58, {0.25 * W, 0.1 * H, 0.5 * W, 0 * H}},
        {59, {0.5 * W, 0.1 * H, 0.75 * W, 0 * H}},
        {60, {0.75 * W, 0.1 * H, 1 * W, 0 * H}},
        {61, {0 * W, 1 * H, 0.5 * W, 0.8 * H}},
        {62, {0.5 * W, 1 * H, 1 * W, 0.8 * H}},
        {63, {0 * W, 0.8 * H, 0.5 * W, 0.6 * H}},
        {64, {0.5 * W, 0.8 * H, 1 * W, 0.6 * H}},
        {65, {0 * W, 0.6 * H, 0.5 * W, 0.4 * H}},
        {66, {0.5 * W, 0.6 * H, 1 * W, 0.4 * H}},
        {67, {0 * W, 0.4 * H, 0.5 * W, 0.2 * H}},
        {68, {0.5 * W, 0.4 * H, 1 * W, 0.2 * H}},
        {69, {0 * W, 0.2 * H, 0.5 * W, 0 * H}},
        {70, {0.5 * W, 0.2 * H, 1 * W, 0 * H}},
    };
}

// 1-8 left of the screen and 17-24 right of it, at heights 285/960 to 915/960 in steps of
// 90/960 (17 faces 8, 24 faces 1); 9-16 along the top edge.
std::map<int, Position> position(double W, double H) {
    return {
        {1, {-200, 0.296875 * H}},
        {2, {-200, 0.390625 * H}},
        {3, {-200, 0.484375 * H}},
        {4, {-200, 0.578125 * H}},
        {5, {-200, 0.671875 * H}},
        {6, {-200, 0.765625 * H}},
        {7, {-200, 0.859375 * H}},
        {8, {-200, 0.953125 * H}},
        {9, {0.0625 * W, H}},
        {10, {0.1875 * W, H}},
        {11, {0.3125 * W, H}},
        {12, {0.4375 * W, H}},
        {13, {0.5625 * W, H}},
        {14, {0.6875 * W, H}},
        {15, {0.8125 * W, H}},
        {16, {0.9375 * W, H}},
        {17, {W + 200, 0.953125 * H}},
        {18, {W + 200, 0.859375 * H}},
        {19, {W + 200, 0.765625 * H}},
        {20, {W + 200, 0.671875 * H}},
        {21, {W + 200, 0.578125 * H}},
        {22, {W + 200, 0.484375 * H}},
        {23, {W + 200, 0.390625 * H}},
        {24, {W + 200, 0.296875 * H}},
    };
}

}  // namespace
}  // namespace dataEnemy
// Generated by makeDataEnemy from the designers' tables in data2/enemy.
// Do not edit: change the tables and run tools/tables/regenerate.sh.
#include "app/tables/dataEnemy.h"

namespace dataEnemy {
namespace {

const std::string_view enemy = R"tbl({
	[10001] = {hp = 600, attack = 300, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 1, trace = {shape = 1, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x1", [1] = {texture = "jet0000", x = 0, y = 40, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10003] = {hp = 600, attack = 300, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 3, trace = {shape = 1, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x1", [1] = {texture = "jet0000", x = 0, y = 40, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10004] = {hp = 800, attack = 400, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 5, trace = {shape = 2, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x1", [1] = {texture = "jet0000", x = 0, y = 40, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10005] = {hp = 800, attack = 400, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 6, trace = {shape = 4, distance = 0, }, isDisappear = 0, leave = {}, texture = {texture = "x1", [1] = {texture = "jet0000", x = 0, y = 40, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 0, time = 18, shootFirstTime = 90, shootFrequence = 18, shootQuantity = 3, shootResumeTime = 150, shootWait = 0, isDisperse = 1, disperseDelay = 12, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, }, laser = {}, }, 
	[10006] = {hp = 800, attack = 400, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 7, trace = {shape = 2, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x1", [1] = {texture = "jet0000", x = 0, y = 40, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10011] = {hp = 1200, attack = 600, scale = 1.2, hpBar = 0, rate = 1.5, initRate = 6, initTime = 60, regionID = 2, trace = {shape = 3, distance = 40, }, isDisappear = 0, leave = {[1] = {rewardID = 4, rewardProbability = 0.006, }, [2] = {rewardID = 5, rewardProbability = 0.001, }, [3] = {rewardID = 6, rewardProbability = 0.003, }, [4] = {rewardID = 7, rewardProbability = 0.003, }, }, texture = {texture = "x1", [1] = {texture = "jet0000", x = 0, y = 40, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 0, time = 18, shootFirstTime = 90, shootFrequence = 18, shootQuantity = 3, shootResumeTime = 150, shootWait = 0, isDisperse = 1, disperseDelay = 12, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, }, laser = {}, }, 
	[10101] = {hp = 900, attack = 450, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 1, trace = {shape = 2, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x2", [1] = {texture = "jet0000", x = 0, y = 45, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10103] = {hp = 900, attack = 450, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 3, trace = {shape = 2, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x2", [1] = {texture = "jet0000", x = 0, y = 45, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10104] = {hp = 1000, attack = 500, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 5, trace = {shape = 1, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x2", [1] = {texture = "jet0000", x = 0, y = 45, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 90, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10105] = {hp = 1000, attack = 500, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 6, trace = {shape = 4, distance = 0, }, isDisappear = 0, leave = {}, texture = {texture = "x2", [1] = {texture = "jet0000", x = 0, y = 45, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 0, time = 18, shootFirstTime = 90, shootFrequence = 18, shootQuantity = 3, shootResumeTime = 150, shootWait = 0, isDisperse = 1, disperseDelay = 12, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, }, laser = {}, }, 
	[10106] = {hp = 1000, attack = 500, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 7, trace = {shape = 1, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x2", [1] = {texture = "jet0000", x = 0, y = 45, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 90, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10111] = {hp = 1500, attack = 750, scale = 1.2, hpBar = 0, rate = 1.5, initRate = 6, initTime = 60, regionID = 2, trace = {shape = 3, distance = 40, }, isDisappear = 0, leave = {[1] = {rewardID = 4, rewardProbability = 0.006, }, [2] = {rewardID = 5, rewardProbability = 0.001, }, [3] = {rewardID = 6, rewardProbability = 0.003, }, [4] = {rewardID = 7, rewardProbability = 0.003, }, }, texture = {texture = "x2", [1] = {texture = "jet0000", x = 0, y = 45, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 0, time = 18, shootFirstTime = 90, shootFrequence = 18, shootQuantity = 3, shootResumeTime = 150, shootWait = 0, isDisperse = 1, disperseDelay = 12, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, [2] = {x = 0, y = -20, angle = 180, isLock = 0, time = 180, shootFirstTime = 120, shootFrequence = 180, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 4, distance = 0, quantity = 8, interval = 0, radius = 20, angle = 0, }, }, }, laser = {}, }, 
	[10201] = {hp = 1200, attack = 600, scale = 1, hpBar = 0, rate = 1.5, initRate = 5, initTime = 60, regionID = 13, trace = {shape = 1, distance = 40, }, isDisappear = 0, leave = {[1] = {rewardID = 4, rewardProbability = 0.006, }, [2] = {rewardID = 5, rewardProbability = 0.001, }, [3] = {rewardID = 6, rewardProbability = 0.003, }, [4] = {rewardID = 7, rewardProbability = 0.003, }, }, texture = {texture = "x3", [1] = {texture = "jet0000", x = -15, y = 45, angle = 0, }, [2] = {texture = "jet0000", x = 15, y = 45, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 0, time = 18, shootFirstTime = 90, shootFrequence = 18, shootQuantity = 3, shootResumeTime = 150, shootWait = 0, isDisperse = 1, disperseDelay = 12, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, }, laser = {}, }, 
	[10203] = {hp = 1200, attack = 600, scale = 1, hpBar = 0, rate = 1.5, initRate = 5, initTime = 60, regionID = 14, trace = {shape = 1, distance = 40, }, isDisappear = 0, leave = {[1] = {rewardID = 4, rewardProbability = 0.006, }, [2] = {rewardID = 5, rewardProbability = 0.001, }, [3] = {rewardID = 6, rewardProbability = 0.003, }, [4] = {rewardID = 7, rewardProbability = 0.003, }, }, texture = {texture = "x3", [1] = {texture = "jet0000", x = -15, y = 45, angle = 0, }, [2] = {texture = "jet0000", x = 15, y = 45, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 0, time = 18, shootFirstTime = 90, shootFrequence = 18, shootQuantity = 3, shootResumeTime = 150, shootWait = 0, isDisperse = 1, disperseDelay = 12, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, }, laser = {}, }, 
	[10701] = {hp = 700, attack = 350, scale = 1, hpBar = 0, rate = 3, initRate = 3, regionID = 4, trace = {shape = 5, distance = 0, angle = 180, }, isDisappear = 0, leave = {}, texture = {texture = "x4", [1] = {texture = "jet0000", x = 0, y = 50, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10702] = {hp = 700, attack = 350, scale = 1, hpBar = 0, rate = 3, initRate = 3, regionID = 4, trace = {shape = 5, distance = 0, angle = 180, }, isDisappear = 0, leave = {}, texture = {texture = "x4", [1] = {texture = "jet0000", x = 0, y = 50, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10703] = {hp = 700, attack = 350, scale = 1, hpBar = 0, rate = 3, initRate = 3, regionID = 4, trace = {shape = 5, distance = 0, angle = 180, }, isDisappear = 0, leave = {}, texture = {texture = "x4", [1] = {texture = "jet0000", x = 0, y = 50, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10801] = {hp = 900, attack = 450, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 1, trace = {shape = 3, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x5", [1] = {texture = "jet0000", x = 0, y = 50, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10802] = {hp = 900, attack = 450, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 2, trace = {shape = 3, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x5", [1] = {texture = "jet0000", x = 0, y = 50, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10803] = {hp = 900, attack = 450, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 3, trace = {shape = 3, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x5", [1] = {texture = "jet0000", x = 0, y = 50, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 60, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10807] = {hp = 1500, attack = 750, scale = 1.2, hpBar = 0, rate = 1.5, initRate = 6, initTime = 60, regionID = 17, trace = {shape = 4, distance = 0, }, isDisappear = 0, leave = {[1] = {rewardID = 4, rewardProbability = 0.006, }, [2] = {rewardID = 5, rewardProbability = 0.001, }, [3] = {rewardID = 6, rewardProbability = 0.003, }, [4] = {rewardID = 7, rewardProbability = 0.003, }, }, texture = {texture = "x5", [1] = {texture = "jet0000", x = 0, y = 50, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 0, time = 180, shootFirstTime = 120, shootFrequence = 180, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 4, distance = 0, quantity = 8, interval = 0, radius = 20, angle = 0, }, }, }, laser = {}, }, 
	[10809] = {hp = 1000, attack = 500, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 13, trace = {shape = 2, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x5", [1] = {texture = "jet0000", x = 0, y = 50, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 90, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10810] = {hp = 1000, attack = 500, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 14, trace = {shape = 2, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x5", [1] = {texture = "jet0000", x = 0, y = 50, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 90, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10907] = {hp = 1800, attack = 900, scale = 1.2, hpBar = 0, rate = 1.5, initRate = 6, initTime = 60, regionID = 17, trace = {shape = 1, distance = 40, }, isDisappear = 0, leave = {[1] = {rewardID = 4, rewardProbability = 0.006, }, [2] = {rewardID = 5, rewardProbability = 0.001, }, [3] = {rewardID = 6, rewardProbability = 0.003, }, [4] = {rewardID = 7, rewardProbability = 0.003, }, }, texture = {texture = "x6", [1] = {texture = "jet0000", x = 0, y = 55, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 0, time = 18, shootFirstTime = 90, shootFrequence = 18, shootQuantity = 3, shootResumeTime = 150, shootWait = 0, isDisperse = 1, disperseDelay = 12, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, [2] = {x = 0, y = -20, angle = 180, isLock = 0, time = 180, shootFirstTime = 120, shootFrequence = 180, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 4, distance = 0, quantity = 8, interval = 0, radius = 20, angle = 0, }, }, }, laser = {}, }, 
	[10909] = {hp = 1100, attack = 550, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 13, trace = {shape = 3, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x6", [1] = {texture = "jet0000", x = 0, y = 55, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 90, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[10910] = {hp = 1100, attack = 550, scale = 1, hpBar = 0, rate = 2, initRate = 6, initTime = 60, regionID = 14, trace = {shape = 3, distance = 40, }, isDisappear = 0, leave = {}, texture = {texture = "x6", [1] = {texture = "jet0000", x = 0, y = 55, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 30, shootFirstTime = 90, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, }, laser = {}, }, 
	[13203] = {hp = 4000, attack = 4000, scale = 0.8, hpBar = 0, rate = 1, initRate = 18, initTime = 18, regionID = 3, trace = {shape = 2, distance = 105, }, isDisappear = 0, leave = {[1] = {rewardID = 4, rewardProbability = 0.006, }, [2] = {rewardID = 5, rewardProbability = 0.001, }, [3] = {rewardID = 6, rewardProbability = 0.003, }, [4] = {rewardID = 7, rewardProbability = 0.003, }, }, texture = {texture = "x7", [1] = {texture = "jet0000", x = 0, y = 90, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 18, shootFirstTime = 60, shootFrequence = 18, shootQuantity = 2, shootResumeTime = 480, shootWait = 0, isDisperse = 1, disperseDelay = 30, isEfficacy = 0, bulletType = {texture = "z2", scaleX = 1, scaleY = 1, attack = 1080, delay = 0, initRate = 12, rate = 9, acc = -0.1, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 4, interval = 10, radius = 15, angle = 15, }, }, [2] = {x = -50, y = 0, angle = 180, isLock = 0, time = 30, shootFirstTime = 180, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 480, shootWait = 0, isDisperse = 0, disperseDelay = 30, isEfficacy = 0, bulletType = {texture = "z2", scaleX = 1, scaleY = 1, attack = 1080, delay = 0, initRate = 12, rate = 9, acc = -0.1, hp = -1, isSeek = 0, }, bulletQueue = {shape = 4, distance = 0, quantity = 5, interval = 0, radius = 30, angle = 0, }, }, }, laser = {}, }, 
	[13211] = {hp = 30000, attack = 30000, scale = 1.3, hpBar = 1, rate = 0.5, initRate = 18, initTime = 30, regionID = 17, trace = {shape = 1, distance = 200, }, isDisappear = 0, leave = {[1] = {rewardID = 4, rewardProbability = 0.006, }, [2] = {rewardID = 5, rewardProbability = 0.001, }, [3] = {rewardID = 6, rewardProbability = 0.003, }, [4] = {rewardID = 7, rewardProbability = 0.003, }, [5] = {rewardID = 3, rewardProbability = 1, }, [6] = {rewardID = 2, rewardProbability = 1, }, [7] = {rewardID = 2, rewardProbability = 1, }, [8] = {rewardID = 1, rewardProbability = 1, }, [9] = {rewardID = 1, rewardProbability = 1, }, [10] = {rewardID = 1, rewardProbability = 1, }, [11] = {rewardID = 1, rewardProbability = 1, }, }, texture = {texture = "x8", [1] = {texture = "jet0000", x = -30, y = 100, angle = 0, }, [2] = {texture = "jet0000", x = 30, y = 100, angle = 0, }, }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 18, shootFirstTime = 60, shootFrequence = 18, shootQuantity = 3, shootResumeTime = 480, shootWait = 0, isDisperse = 1, disperseDelay = 30, isEfficacy = 0, bulletType = {texture = "z2", scaleX = 1, scaleY = 1, attack = 1080, delay = 0, initRate = 12, rate = 9, acc = -0.1, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 4, interval = 10, radius = 15, angle = 15, }, }, [2] = {x = 0, y = -40, angle = 180, isLock = 0, time = 30, shootFirstTime = 180, shootFrequence = 30, shootQuantity = 2, shootResumeTime = 480, shootWait = 0, isDisperse = 0, disperseDelay = 30, isEfficacy = 0, bulletType = {texture = "z2", scaleX = 1, scaleY = 1, attack = 1080, delay = 0, initRate = 12, rate = 9, acc = -0.1, hp = -1, isSeek = 0, }, bulletQueue = {shape = 4, distance = 0, quantity = 5, interval = 0, radius = 30, angle = 0, }, }, }, laser = {}, }, 
	[20001] = {hp = 150, attack = 75, scale = 1, hpBar = 0, rate = 4, initRate = 4, regionID = 4, trace = {shape = 5, distance = 0, angle = 180, }, isDisappear = 1, leave = {[1] = {rewardID = 1, rewardProbability = 0.5, }, }, texture = {texture = "x9", }, weapon = {}, laser = {}, }, 
	[20013] = {hp = 150, attack = 75, scale = 1, hpBar = 0, rate = 4, initRate = 4, regionID = 4, trace = {shape = 5, distance = 0, angle = 90, }, isDisappear = 1, leave = {[1] = {rewardID = 1, rewardProbability = 0.5, }, }, texture = {texture = "x9", }, weapon = {}, laser = {}, }, 
	[500002] = {hp = 20000, attack = 20000, scale = 1, hpBar = 0, rate = 1, initRate = 3, initTime = 120, regionID = 17, trace = {shape = 1, distance = 100, }, isDisappear = 1, leave = {}, texture = {texture = "b5", }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 12, shootFirstTime = 120, shootFrequence = 12, shootQuantity = 5, shootResumeTime = 120, shootWait = 1, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z4", quantity = 2, scaleX = 1, scaleY = 1, attack = 200, delay = 0, initRate = 3, rate = 8, acc = 0.16666666666667, hp = -1, isSeek = 0, bulletTrace = {rateX = 2, rateY = 0, }, }, bulletQueue = {shape = 2, distance = 0, quantity = 1, interval = 0, radius = 0, angle = 0, }, }, [2] = {x = 0, y = 0, angle = 180, isLock = 0, time = 150, shootFirstTime = 180, shootFrequence = 150, shootWait = 0, isDisperse = 1, disperseDelay = 18, isEfficacy = 0, bulletType = {texture = "z3", scaleX = 1.2, scaleY = 1.2, attack = 120, delay = 0, initRate = 4, rate = 4, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 4, distance = 0, quantity = 12, interval = 0, radius = 40, angle = 0, rotation = 15, isDisperse = 0, }, }, [3] = {x = 0, y = 0, angle = 180, isLock = 1, time = 48, shootFirstTime = 90, shootFrequence = 48, shootQuantity = 3, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, }, laser = {}, }, 
	[521801] = {hp = 3000, attack = 300, scale = 1, hpBar = 0, rate = 0, initRate = 0, regionID = 17, trace = {shape = 1, distance = 100, }, isDisappear = 1, leave = {}, texture = {texture = "b5", }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 48, shootFirstTime = 90, shootFrequence = 48, shootQuantity = 3, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, }, laser = {}, }, 
	[521802] = {hp = 2500, attack = 250, scale = 1, hpBar = 0, rate = 0, initRate = 0, regionID = 17, trace = {shape = 1, distance = 100, }, isDisappear = 1, leave = {}, texture = {texture = "b5", }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 48, shootFirstTime = 90, shootFrequence = 48, shootQuantity = 3, shootResumeTime = 180, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 4, distance = 0, quantity = 8, interval = 0, radius = 20, angle = 0, }, }, }, laser = {}, }, 
	[521803] = {hp = 2500, attack = 250, scale = 1, hpBar = 0, rate = 0, initRate = 0, regionID = 17, trace = {shape = 1, distance = 100, }, isDisappear = 1, leave = {}, texture = {texture = "b5", }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 48, shootFirstTime = 90, shootFrequence = 48, shootQuantity = 3, shootResumeTime = 180, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 4, distance = 0, quantity = 8, interval = 0, radius = 20, angle = 0, }, }, }, laser = {}, }, 
	[521804] = {hp = 3500, attack = 350, scale = 1, hpBar = 0, rate = 0, initRate = 0, regionID = 17, trace = {shape = 1, distance = 100, }, isDisappear = 1, leave = {}, texture = {texture = "b5", }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 48, shootFirstTime = 90, shootFrequence = 48, shootQuantity = 3, shootResumeTime = 120, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 3, distance = 10, quantity = 3, interval = 10, radius = 10, angle = 30, }, }, }, laser = {}, }, 
	[521805] = {hp = 3000, attack = 300, scale = 1, hpBar = 0, rate = 0, initRate = 0, regionID = 17, trace = {shape = 1, distance = 100, }, isDisappear = 1, leave = {}, texture = {texture = "b5", }, weapon = {[1] = {x = 0, y = 0, angle = 180, isLock = 1, time = 48, shootFirstTime = 90, shootFrequence = 48, shootQuantity = 3, shootResumeTime = 180, shootWait = 0, isDisperse = 0, disperseDelay = 0, isEfficacy = 0, bulletType = {texture = "z1", scaleX = 1, scaleY = 1, attack = 150, delay = 0, initRate = 6, rate = 6, acc = 0, hp = -1, isSeek = 0, }, bulletQueue = {shape = 4, distance = 0, quantity = 8, interval = 0, radius = 20, angle = 0, }, }, }, laser = {}, }, 
}

)tbl";

}  // namespace

// The module record: its tables by name, bound once when the module loads.
std::span<const tables::TableText> tableTexts() {
    static const tables::TableText record[] = {
        {"enemy", enemy},
    };
    return record;
}

// data1's regions and spawn points, worked out for one visible screen.
ScreenTables screenTables(engine::Size visible) {
    return {region(visible.width, visible.height), position(visible.width, visible.height)};
}

std::optional<EnemyRecord> getEnemy(int id) { return tables::rowOf(detail::loaded().enemy, id); }
std::optional<Region> getRegion(int id) { return tables::rowOf(detail::screen().region, id); }
std::optional<Position> getPosition(int id) { return tables::rowOf(detail::screen().position, id); }

}  // namespace dataEnemy
