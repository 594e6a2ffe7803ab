#pragma once
// A bank's return codes, remittance commands and motive texts as rows. A
// lookup reads the tables in the order given: the first that has a row
// answers.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "boleto/TipoOcorrencia.h"

struct TCodigoOcorrencia {
  int Codigo;
  TVEZuTipoOcorrencia Tipo;
  const char* Descricao;
};
using TTabelaOcorrencias = std::span<const TCodigoOcorrencia>;

// The row of a code, or of a kind; none when no table has one.
const TCodigoOcorrencia* ProcuraCodigoOcorrencia(std::initializer_list<TTabelaOcorrencias> Tabelas,
                                                 int Codigo);
const TCodigoOcorrencia* ProcuraTipoOcorrencia(std::initializer_list<TTabelaOcorrencias> Tabelas,
                                               TVEZuTipoOcorrencia Tipo);

// The row of a kind among a bank's own rows, then among the shared rows of
// the codes its own do not give: an own row answers for its code both ways.
const TCodigoOcorrencia* ProcuraTipoOcorrenciaSobreposta(TTabelaOcorrencias Proprias, TTabelaOcorrencias Comuns,
                                                         TVEZuTipoOcorrencia Tipo);

// The text of the code that a layout's conversion gives a kind: empty for a
// code no table has, and for a kind that is "02" only by the conversion's
// default (no row of code 02 is of that kind).
std::string TextoDoCodigoDoTipo(std::initializer_list<TTabelaOcorrencias> Tabelas,
                                TVEZuTipoOcorrencia Tipo, int Codigo);

// A remittance command: a kind and the code the detail writes for it.
struct TComandoRemessa {
  TVEZuTipoOcorrencia Tipo;
  int Codigo;
};
using TTabelaComandos = std::span<const TComandoRemessa>;

// The code of a kind's command, 1 when no table has a row of the kind.
int CodigoDoComando(std::initializer_list<TTabelaComandos> Tabelas, TVEZuTipoOcorrencia Tipo);
// The kind of a command's code, toRemessaRegistrar when no table has a row
// of the code.
TVEZuTipoOcorrencia TipoDoComando(std::initializer_list<TTabelaComandos> Tabelas, int Codigo);

struct TMotivoOcorrencia {
  int Codigo;
  const char* Descricao;
};

// The motives that the bank lists for one kind: its own, then the standard
// ones it gives in the same words. An own row without text takes the
// standard's code out.
struct TMotivosDoTipo {
  TVEZuTipoOcorrencia Tipo;
  std::span<const TMotivoOcorrencia> Motivos;
  std::span<const TMotivoOcorrencia> Padrao = {};
};

// The text of a motive among a bank's own rows, then the standard's; none
// when neither lists it.
const char* ProcuraMotivo(std::span<const TMotivoOcorrencia> Motivos,
                          std::span<const TMotivoOcorrencia> Padrao, int Codigo);

// The text of a motive of a kind; none when the kind does not list it.
const char* ProcuraMotivo(std::span<const TMotivosDoTipo> Tabela, TVEZuTipoOcorrencia Tipo,
                          int Codigo);

// Motives whose codes hold letters, keyed by the code's text.
struct TMotivoTexto {
  const char* Codigo;
  const char* Descricao;
};

struct TMotivosTextoDoTipo {
  TVEZuTipoOcorrencia Tipo;
  std::span<const TMotivoTexto> Motivos;
};

// The text of a motive, the code compared whole and case-sensitively; none
// when the list does not hold it.
const char* ProcuraMotivoTexto(std::span<const TMotivoTexto> Motivos, std::string_view Codigo);
// The same among the motives of a kind; none when the kind does not list it.
const char* ProcuraMotivoTexto(std::span<const TMotivosTextoDoTipo> Tabela,
                               TVEZuTipoOcorrencia Tipo, std::string_view Codigo);
