#pragma once
// What the NF-e operations decide before they configure the component: the
// emission form and whether the certificate is loaded, and how they read
// the authority's status codes.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Conversao.h"

// "Homologação" for the test environment, "Produção" otherwise.
std::string DescricaoAmbiente(TdfTipoAmbiente Ambiente);

// A key of the SCAN series: its 23rd digit "9" (series 900 to 999).
bool ChaveSerieSCAN(std::string_view Chave);

bool StatusAutorizado(int Status);  // 100, 150
bool StatusDenegado(int Status);    // 110, 205, 301, 302
bool StatusCancelado(int Status);   // 101, 151, 155

enum class TOperacaoNFe : uint8_t {
  Transmissao,
  TransmissaoDPEC,
  LeituraAprovacao,
  RecriacaoXML,
  Cancelamento,
  ConsultaNFeRecebida,
  CCe,
  AprovacaoCCe,
  ConsultaNFe,
  Inutilizacao,
  StatusServico,
  ImpressaoDanfe,
  EmailDanfe,
  ImpressaoInutilizacao
};

// The document's values the rule reads.
struct TDocumentoEmissaoNFe {
  TdfTipoEmissao Pedida = teNormal;  // decided before sending, or asked for
  int FormaEmissaoNFe = 0;           // the stored code: the form's ordinal + 1, 0 never sent
  std::string_view ChaveNFe;         // 44 digits
  int SerieNota = 0;
};

struct TEmissaoNFe {
  TdfTipoEmissao FormaEmissao = teNormal;
  bool CarregaCertificado = true;
};

// The transmission and the service status take the form asked for, the
// DPEC one teDPEC; the reads of a sent invoice its stored form; the
// letters and the query teSCAN for a key of series 900 to 999 (its 23rd
// digit "9"), the voiding for a series from 900; the rest teNormal. Only
// the DANFE's printing and e-mail do without the certificate.
TEmissaoNFe EmissaoDaOperacao(TOperacaoNFe Operacao, const TDocumentoEmissaoNFe& Documento);
