// The emission form and certificate of each NF-e operation, and the status codes.
#include <gtest/gtest.h>

#include "regras/fiscal/EmissaoNFe.h"

namespace {

// Series 001 and 900 in the key's positions 23 to 25.
constexpr const char* ChaveNormal = "35240312345678000195550010000001231603092949";
constexpr const char* ChaveSCAN = "35240312345678000195559000000001231603092941";

struct TCaso {
  const char* Nome;
  TOperacaoNFe Operacao;
  TDocumentoEmissaoNFe Documento;
  TdfTipoEmissao Forma;
  bool Certificado;
};

}  // namespace

TEST(EmissaoNFe, FormaDeCadaOperacao) {
  const TCaso Casos[] = {
      {"transmissão", TOperacaoNFe::Transmissao, {.Pedida = teSVCAN}, teSVCAN, true},
      {"DPEC", TOperacaoNFe::TransmissaoDPEC, {.Pedida = teNormal}, teDPEC, true},
      {"aprovação guardada", TOperacaoNFe::LeituraAprovacao, {.FormaEmissaoNFe = 3}, teSCAN, true},
      {"recria sem forma", TOperacaoNFe::RecriacaoXML, {.FormaEmissaoNFe = 0}, teNormal, true},
      {"cancelamento SVC-RS", TOperacaoNFe::Cancelamento, {.FormaEmissaoNFe = 7}, teSVCRS, true},
      {"recebida normal", TOperacaoNFe::ConsultaNFeRecebida, {.FormaEmissaoNFe = 1}, teNormal, true},
      {"CC-e série 1", TOperacaoNFe::CCe, {.ChaveNFe = ChaveNormal}, teNormal, true},
      {"CC-e série 900", TOperacaoNFe::CCe, {.ChaveNFe = ChaveSCAN}, teSCAN, true},
      {"aprovação CC-e", TOperacaoNFe::AprovacaoCCe, {.ChaveNFe = ChaveSCAN}, teSCAN, true},
      {"consulta", TOperacaoNFe::ConsultaNFe, {.ChaveNFe = ChaveNormal}, teNormal, true},
      {"inutilização 899", TOperacaoNFe::Inutilizacao, {.SerieNota = 899}, teNormal, true},
      {"inutilização 900", TOperacaoNFe::Inutilizacao, {.SerieNota = 900}, teSCAN, true},
      {"status", TOperacaoNFe::StatusServico, {.Pedida = teSVCSP}, teSVCSP, true},
      {"DANFE", TOperacaoNFe::ImpressaoDanfe, {.FormaEmissaoNFe = 3}, teNormal, false},
      {"e-mail", TOperacaoNFe::EmailDanfe, {}, teNormal, false},
      {"impressão da inutilização", TOperacaoNFe::ImpressaoInutilizacao, {.SerieNota = 900}, teNormal, true},
  };
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    const TEmissaoNFe Emissao = EmissaoDaOperacao(Caso.Operacao, Caso.Documento);
    EXPECT_EQ(Emissao.FormaEmissao, Caso.Forma);
    EXPECT_EQ(Emissao.CarregaCertificado, Caso.Certificado);
  }
}

TEST(EmissaoNFe, CodigosDeStatus) {
  for (int Status = 0; Status <= 999; ++Status) {
    SCOPED_TRACE(Status);
    EXPECT_EQ(StatusAutorizado(Status), Status == 100 || Status == 150);
    EXPECT_EQ(StatusDenegado(Status), Status == 110 || Status == 205 || Status == 301 || Status == 302);
    EXPECT_EQ(StatusCancelado(Status), Status == 101 || Status == 151 || Status == 155);
  }
}

TEST(EmissaoNFe, ChaveDaSerieSCAN) {
  EXPECT_TRUE(ChaveSerieSCAN(ChaveSCAN));
  EXPECT_FALSE(ChaveSerieSCAN(ChaveNormal));
  EXPECT_FALSE(ChaveSerieSCAN("3524031234567800019555"));  // shorter than the series' digit
}
