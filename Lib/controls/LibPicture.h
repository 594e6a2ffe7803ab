#pragma once
// The picture routines of the character edits: "9" digits, "A" letters,
// "N" letters and digits, "X" anything (each also in lower case), every
// other character a literal the user never types over. Positions count
// characters from 1; a caret position counts from 0 and stands before the
// character at caret + 1.
#include <string>

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

bool EhPosicaoEntrada(const std::string& Picture, int i);
bool CaractereValido(char32_t ch, const std::string& Picture, int i);
bool AceitaCaractere(char32_t ch, int i, const std::string& Picture);
// 0 with a message when the picture holds only literals.
int PrimeiraPosicaoEntrada(const std::string& Picture);
int UltimaPosicaoEntrada(const std::string& Picture);
int PosicaoEntradaAnterior(const std::string& Picture, int n);
int ProximaPosicaoEntrada(const std::string& Picture, int n);
int ProximoLiteral(const std::string& Picture, int n);
int CursorAntes(int p, const std::string& Picture);
int CursorAntesOuInicio(int p, const std::string& Picture);
std::string MascaraVazia(const std::string& Picture);
std::string TextoSemLiterais(const std::string& Text, const std::string& Picture);
std::string AplicaPicture(const std::string& Raw, const std::string& Picture, bool MantemBrancos);
std::string FormataComPicture(const std::string& Text, const std::string& Picture, TEditCharCase CharCase,
                              bool MantemBrancos);
std::string AplicaCharCase(const std::string& Text, TEditCharCase CharCase);
char32_t AplicaCharCase(char32_t ch, TEditCharCase CharCase);
bool TemLiterais(const std::string& Picture);
std::string EscreveCaractere(const std::string& Text, const std::string& Picture, char32_t ch, bool Insere, int p);
std::string ApagaPosicao(const std::string& Text, const std::string& Picture, int p);
std::string ApagaTrecho(const std::string& Text, const std::string& Picture, int p, int n);
std::string ColaTexto(const std::string& Text, const std::string& Picture, const std::string& Clip, bool Insere,
                      int p, int& Literais);
std::string CortaTamanho(const std::string& Text, int n);
// The characters of Digitado that are not the picture's literals, in
// picture form up to the last of them; one the picture refuses at its
// position, or beyond its end, is left out. A literal is kept only where
// the picture has it next.
std::string PictureAteDigitado(const std::string& Digitado, const std::string& Picture);
// A picture that is blank after trimming counts as none.
bool PictureVazia(const std::string& Picture);
