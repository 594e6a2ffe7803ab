#pragma once
// An item keeps its Simples Nacional situation as the CSOSN code (101 ... 900);
// the situation tests take the situation's ordinal key.

// 101→1, 102→2, 103→3, 201→4, 202→5, 203→6, 300→7, 400→8, 500→9, 900→10; any other 0.
int ChaveSituacaoSimples(int Csosn);
