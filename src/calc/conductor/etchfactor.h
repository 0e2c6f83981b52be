#pragma once
// The etch-factor line and picture the conductor and fusing panels share: "1:1", "2:1" or
// "None" and the one matching drawing; any other item leaves them as they are.

class TLabel;
class TImage;

void ShowEtch(int item, TLabel* caption, TImage* oneToOne, TImage* twoToOne, TImage* none);
