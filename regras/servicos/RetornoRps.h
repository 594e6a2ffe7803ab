#pragma once
// The municipality's return file of an RPS batch: one line per NFS-e at the
// positions of the São Paulo or the Barueri layout, read after the
// registration of the header is checked against the company's; and the
// NFS-e's print link.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"

// An NFS-e of the file.
struct TNFSeRetornoRps {
  int64_t NumeroNota = 0;
  TDateTime Data = 0;
  std::string TipoRPS, SerieRPS;
  int64_t NumeroRPS = 0;
  TDateTime DataEmissaoRPS = 0;
  std::string SituacaoNF, CodigoVerificacaoNFS;
};

// The file's NFS-e, or the messages that stopped the reading (nothing then
// is to be stored).
struct TLeituraRetornoRps {
  std::vector<TNFSeRetornoRps> Notas;
  std::vector<std::string> Erros;
};

// São Paulo: the header's registration at 5-12, then every line "2" (each
// ended by CR LF) up to the trailer "9".
TLeituraRetornoRps LeRetornoRpsSaoPaulo(const std::string& Texto, const std::string& CCM);
// Barueri: the header's registration at 2-8, then every line up to the
// first "9", those of "2" read (each ended by CR LF).
TLeituraRetornoRps LeRetornoRpsBarueri(const std::string& Texto, const std::string& CCM);

// Host + "/contribuinte/notaprint.aspx" with inscricao (the CCM's digits),
// nf and verificacao in that order, each URL-encoded.
std::string LinkImpressaoNFSe(const std::string& Host, const std::string& CCM, int64_t NumeroNota,
                              const std::string& CodigoVerificacao);

// The Barueri error file (".ERR") as text to read: for each error code a
// line ends with ("nnn;" groups at its end), the line's number, record
// type, code, the RPS and series of the record it belongs to, and the
// message and correction of the municipality's table when known; an empty
// line after each.
std::string ErrosRetornoBarueri(const std::string& Texto);
