#pragma once
// Fields of the banks' remittances and returns read from a title, its boleto
// or the remittance being written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Currency.h"

class TComponenteBoleto;
class TVEZuRemessa;
class TVEZuTitulo;
struct TVEZuSacado;

// The title's fine as a percent of its value, also when it is an amount
// (MultaValorFixo), rounded once at Casas (0 to 4): half up, or by ABNT NBR
// 5891 (an exact half to the even digit) in PercentualMultaABNT; 0 for an
// amount on a value not above 0.
Currency PercentualMultaDoTitulo(const TVEZuTitulo& Titulo, int Casas);
Currency PercentualMultaABNT(const TVEZuTitulo& Titulo, int Casas);
// That percent, before rounding, is above 0.
bool TemPercentualMulta(const TVEZuTitulo& Titulo);
// The title's interest per day by its CodigoMoraJuros: a monthly rate of the
// value or a monthly amount over 30 days, a daily rate of the value, else
// ValorMoraJuros itself; 0 for interest not above 0.
Currency MoraDiariaDoTitulo(const TVEZuTitulo& Titulo);
// The title's ValorMoraJuros is a monthly rate, not an amount per day.
bool MoraJurosMensal(const TVEZuTitulo& Titulo);
// The number of the line after the last one of the remittance, in 6 digits;
// Soma counts from the lines already there.
std::string Sequencia(const TVEZuRemessa& Remessa, int Soma = 1);
const char* Aceite(const TVEZuTitulo& Titulo);  // "A" or "N"
std::string NossoNumero8(const TVEZuTitulo& Titulo);
std::string Cep(const TVEZuSacado& Sacado);
// The message line Indice of the title, blank when it has fewer lines.
std::string Mensagem(const TVEZuTitulo& Titulo, size_t Indice, int Largura);
// The title's position in the boleto's list; the list's size when not in it.
int64_t IndiceNaLista(const TComponenteBoleto& Boleto, const TVEZuTitulo& Titulo);
bool LayoutCnab240(const TComponenteBoleto& Boleto);
// The CNAB 400 records "4" of the title's NF-e, three to a record, the last
// filled with blank blocks.
void MontaRegistrosNotas400(const TVEZuTitulo& Titulo, TVEZuRemessa Remessa);
// A rejection reason of the command, with its text.
void AdicionaMotivo(TVEZuTitulo& Titulo, const std::string& Codigo, const std::string& Descricao);
