#include "boleto/banks/TabelaOcorrencias.h"

namespace {

template <class TCondicao>
const TCodigoOcorrencia* Procura(std::initializer_list<TTabelaOcorrencias> Tabelas,
                                 TCondicao Condicao) {
  for (const TTabelaOcorrencias Tabela : Tabelas)
    for (const TCodigoOcorrencia& Linha : Tabela)
      if (Condicao(Linha)) return &Linha;
  return nullptr;
}

// The row of a motive among a bank's own rows, then the standard's.
const TMotivoOcorrencia* LinhaDoMotivo(std::span<const TMotivoOcorrencia> Motivos,
                                       std::span<const TMotivoOcorrencia> Padrao, int Codigo) {
  for (const auto Lista : {Motivos, Padrao})
    for (const TMotivoOcorrencia& Motivo : Lista)
      if (Motivo.Codigo == Codigo) return &Motivo;
  return nullptr;
}

}  // namespace

const TCodigoOcorrencia* ProcuraCodigoOcorrencia(std::initializer_list<TTabelaOcorrencias> Tabelas,
                                                 int Codigo) {
  return Procura(Tabelas,
                 [Codigo](const TCodigoOcorrencia& Linha) { return Linha.Codigo == Codigo; });
}

const TCodigoOcorrencia* ProcuraTipoOcorrencia(std::initializer_list<TTabelaOcorrencias> Tabelas,
                                               TVEZuTipoOcorrencia Tipo) {
  return Procura(Tabelas, [Tipo](const TCodigoOcorrencia& Linha) { return Linha.Tipo == Tipo; });
}

const TCodigoOcorrencia* ProcuraTipoOcorrenciaSobreposta(TTabelaOcorrencias Proprias, TTabelaOcorrencias Comuns,
                                                         TVEZuTipoOcorrencia Tipo) {
  if (const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({Proprias}, Tipo)) return Linha;
  return Procura({Comuns}, [&](const TCodigoOcorrencia& Linha) {
    return Linha.Tipo == Tipo && !ProcuraCodigoOcorrencia({Proprias}, Linha.Codigo);
  });
}

std::string TextoDoCodigoDoTipo(std::initializer_list<TTabelaOcorrencias> Tabelas,
                                TVEZuTipoOcorrencia Tipo, int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia(Tabelas, Codigo);
  if (!Linha || (Codigo == 2 && Linha->Tipo != Tipo)) return {};
  return Linha->Descricao;
}

int CodigoDoComando(std::initializer_list<TTabelaComandos> Tabelas, TVEZuTipoOcorrencia Tipo) {
  for (const TTabelaComandos Tabela : Tabelas)
    for (const TComandoRemessa& Comando : Tabela)
      if (Comando.Tipo == Tipo) return Comando.Codigo;
  return 1;
}

TVEZuTipoOcorrencia TipoDoComando(std::initializer_list<TTabelaComandos> Tabelas, int Codigo) {
  for (const TTabelaComandos Tabela : Tabelas)
    for (const TComandoRemessa& Comando : Tabela)
      if (Comando.Codigo == Codigo) return Comando.Tipo;
  return toRemessaRegistrar;
}

const char* ProcuraMotivo(std::span<const TMotivoOcorrencia> Motivos,
                          std::span<const TMotivoOcorrencia> Padrao, int Codigo) {
  const TMotivoOcorrencia* Linha = LinhaDoMotivo(Motivos, Padrao, Codigo);
  return Linha ? Linha->Descricao : nullptr;
}

const char* ProcuraMotivo(std::span<const TMotivosDoTipo> Tabela, TVEZuTipoOcorrencia Tipo,
                          int Codigo) {
  for (const TMotivosDoTipo& DoTipo : Tabela)
    if (DoTipo.Tipo == Tipo)
      if (const TMotivoOcorrencia* Linha = LinhaDoMotivo(DoTipo.Motivos, DoTipo.Padrao, Codigo))
        return Linha->Descricao;
  return nullptr;
}

const char* ProcuraMotivoTexto(std::span<const TMotivoTexto> Motivos, std::string_view Codigo) {
  for (const TMotivoTexto& Motivo : Motivos)
    if (Codigo == Motivo.Codigo) return Motivo.Descricao;
  return nullptr;
}

const char* ProcuraMotivoTexto(std::span<const TMotivosTextoDoTipo> Tabela,
                               TVEZuTipoOcorrencia Tipo, std::string_view Codigo) {
  for (const TMotivosTextoDoTipo& DoTipo : Tabela)
    if (DoTipo.Tipo == Tipo) return ProcuraMotivoTexto(DoTipo.Motivos, Codigo);
  return nullptr;
}
