#pragma once
// Number routines of the client: decimal rounding, number text in Brazilian
// ("1.234,56") and plain ("1234.56") notation, fixed-width number text,
// numbers in words, edit masks, barcode check digits and scale barcodes.
// Amounts are long double, the widest real type.
#include <cstdint>
#include <string>

// Rounds at Decimais (fewer than 0 are 0), half away from zero, on the
// decimal the value stands for: the shortest decimal text that reads back as
// the same double, cut to 15 significant digits while those still reach past
// Decimais, since arithmetic leaves noise past the 15th (7 x 0.145 is
// 1.0149999999999999). So the double read from "1.005" (1.00499999999999989...)
// rounds as 1.005, to 1.01, and 7 x 0.145 as 1.015, to 1.02; never the binary
// value, never through printf. The result is the double nearest the rounded
// decimal; a value with no more decimals than Decimais is that double.
long double Arredonda(int Decimais, long double Valor);
long double ArredondaAcima(long double Valor, long double Passo, long double Subtraendo);
long double ArredondaAbaixo(long double Valor, long double Passo, long double Subtraendo);
long double RestoDivisao(long double Dividendo, long double Divisor);

// Fixed-width texts: right-aligned in Largura, or Largura "#" when longer.
std::string Str(int Largura, int Decimais, bool VirgulaDecimal, long double Valor);
std::string StrZero(int Largura, int Decimais, long double Valor);
std::string StrCurrency(int Largura, bool SeparaMilhar, long double Valor);
std::string StrPicture(int Largura, int Decimais, long double Valor);

std::string RetiraZerosDecimais(const std::string& Texto);
bool EhNumeroValido(const std::string& Texto, const std::string& SeparadorDecimal);
int64_t StrToInteiro(const std::string& Texto);
long double StrToNumero(const std::string& Texto);
std::string IntToTexto(int64_t Valor);
std::string FloatToTextoPonto(long double Valor);

// Portuguese words of a value from 0 to 999.999.999.999.999,99; with
// PalavrasMoeda, "REAL"/"REAIS" follow the integer part.
std::string Extenso(bool PalavrasMoeda, long double Valor);

int DigitoModulo11(const std::string& Digitos, int PesoMaximo);
int Digito7(const std::string& Digitos);
int DigitoEan13(const std::string& Codigo);
int DigitoEan8(const std::string& Codigo);
int DigitoDun14(const std::string& Codigo);

std::string MascaraNumerica(int Largura, int Decimais);
void MascaraVirgulaDecimal(std::string& Mascara, int Decimais);
void MascaraSeparadorMilhar(std::string& Mascara);
// The display format of a number with its thousands grouped and that many decimals.
std::string FormatoDecimais(int Decimais);

// Scale-label EAN-13 barcodes: a prefix, the product code and the price.
bool EhCodigoBalanca(const std::string& Codigo, const std::string& Prefixo, int InicioPreco,
                     int TamanhoPreco, int InicioCodigo, int TamanhoCodigo);
std::string CodigoProdutoBalanca(const std::string& Codigo, int Inicio, int Tamanho);
void LeCodigoBalanca(std::string& Codigo, bool& EhBalanca, long double& Preco,
                     const std::string& Prefixo, int InicioPreco, int TamanhoPreco,
                     int InicioCodigo, int TamanhoCodigo);

double MilimetrosParaPolegadas(double Milimetros);
double CentimetrosParaPolegadas(double Centimetros);
