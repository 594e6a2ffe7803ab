/*
 * Checks the "Tributus" provider, whose authorization key travels in the query of the address.
 * SetUp puts a key in the configuration, the bench sends requests to the fake server, and Consulta
 * cuts the query out of the last one. Beyond the registration, the envelopes and the RPS writer,
 * the tests follow the key itself: how it is encoded, that it goes with the requests, and that it
 * does not show up in errors, log or saved files.
 */
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteTributus {

using O = TOperacaoNFSe;

class Tributus : public TBancadaABRASF {
protected:
  void SetUp() override {
    // The base goes first because C is used on the next line.
    TBancadaABRASF::SetUp();
    C->Configuracoes().Geral().Emitente.WSChaveAutoriz = "k1";
  }
  // The query of the last request.
  std::string Consulta() const {
    const std::string Alvo = Recebidas().back().Alvo;
    const size_t P = Alvo.find('?');
    // The "?" is kept, so a request without a query gives an empty text while one with an empty
    // key gives "?tokenAuth=".
    return P == std::string::npos ? std::string() : Alvo.substr(P);
  }
};

TEST_F(Tributus, LinhaDoRegistro) {
  for (const char* Versao : {"2.04", "2.03", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("Tributus", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    const TConfigGeral& G = Provedor().PegaConfigGeral();
    EXPECT_EQ(G.Identificador, "id");
    EXPECT_TRUE(G.Autenticacao.RequerChaveAutorizacao);
    // The data version stays 2.04 whichever version the municipality asks for.
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.04");
    EXPECT_TRUE(Provedor().PegaConfigMsgDados().GerarPrestadorLoteRps);
  }
}

// "api:{Op}Request" with the escaped parts; the queries, cancellation and
// replacement also declare "xd"; every address carries the key.
TEST_F(Tributus, Envelopes) {
  std::vector<TCasoEnvelope> Casos = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  for (const TCasoEnvelope& Caso : Casos) {
    // One case per call, because Consulta sees the last request; with the whole list in one call,
    // just the final operation would have its address checked.
    ConfereEnvelopes("Tributus", "2.04", "", {Caso});
    EXPECT_EQ(Consulta(), "?tokenAuth=k1") << Caso.Op;
  }
}

// The key trimmed and percent-encoded as a query value; an empty one is
// still sent; a plain "http://" address is refused.
TEST_F(Tributus, ChaveNoEndereco) {
  // In the second key a bare "&" would start another parameter and "#" a fragment, cutting the key
  // short. The space becomes "%20", not "+".
  const struct {
    const char *Chave, *Consulta;
  } Casos[] = {{"  abc  ", "?tokenAuth=abc"},
               {"a&b c/d#", "?tokenAuth=a%26b%20c%2Fd%23"},
               {"", "?tokenAuth="}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Chave);
    C->Configuracoes().Geral().Emitente.WSChaveAutoriz = Caso.Chave;
    Municipio("Tributus", "2.04");
    Responde([](O) { return std::string("<r/>"); });
    const auto W = ServicoWeb(O::opConsultarLote);
    Chama(*W, O::opConsultarLote, "<c/>", "<m/>");
    EXPECT_EQ(Consulta(), Caso.Consulta);
    // The path without its query must stay free of the key part.
    EXPECT_EQ(Recebidas().back().Caminho.find('?'), std::string::npos);
  }
  // Both environments are changed, so the result does not depend on which one is active.
  for (TWebserviceInfo* Info : {&Provedor().PegaConfigWebServices().Producao,
                                &Provedor().PegaConfigWebServices().Homologacao})
    *Info->Endereco(O::opConsultarLote) = "http://127.0.0.1:9/lote";
  const size_t Antes = Recebidas().size();
  // The refusal comes while the service is being built, before any call, so the count of received
  // requests must not move.
  EXPECT_ANY_THROW(ServicoWeb(O::opConsultarLote));
  EXPECT_EQ(Recebidas().size(), Antes);
}

// No saved file, log line or error text holds the key, in any form the
// address gives it, the "URL: " line of a failed exchange included.
TEST_F(Tributus, ChaveOculta) {
  // The "&" and "/" make the raw, percent-encoded and XML-escaped forms differ, so a leak in any
  // of them can be told. The outer spaces are trimmed before sending and are absent from the forms
  // searched.
  const std::string Chave = " s3cr&t/k ";
  C->Configuracoes().Geral().Emitente.WSChaveAutoriz = Chave;
  // Saving is turned on so that the files left by the exchange can be searched below.
  C->Configuracoes().Geral().Salvar = true;
  Municipio("Tributus", "2.04");
  Provedor().PegaConfigSchemas().Validar = false;
  // A route the fake does not serve: the exchange fails.
  for (TWebserviceInfo* Info : {&Provedor().PegaConfigWebServices().Producao,
                                &Provedor().PegaConfigWebServices().Homologacao})
    *Info->Endereco(O::opConsultarLote) = Falso->Url("/inexistente");
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  R.Protocolo = "99";
  C->ProvedorSelecionado().ConsultaLoteRps();
  ASSERT_GT(R.Erros.Count(), 0u);
  std::string Erros;
  for (size_t I = 0; I < R.Erros.Count(); ++I) Erros += R.Erros.PegaItem(I).Descricao + "\n";
  ASSERT_FALSE(Recebidas().empty());
  // Proves the key really went out; without this, not finding it elsewhere would mean nothing.
  EXPECT_NE(Recebidas().back().Alvo.find("?tokenAuth=s3cr%26t%2Fk"), std::string::npos);
  for (const char* Forma : {"s3cr&t/k", "s3cr%26t%2Fk", "s3cr&amp;t/k"}) {
    EXPECT_EQ(Erros.find(Forma), std::string::npos) << Erros;
    for (const std::string& Linha : Log) EXPECT_EQ(Linha.find(Forma), std::string::npos) << Linha;
    // Searches the whole tree below the folder, reading the files as raw bytes so that no
    // conversion hides a match.
    for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
      if (!Entrada.is_regular_file()) continue;
      std::ifstream Arquivo(Entrada.path(), std::ios::binary);
      const std::string Texto((std::istreambuf_iterator<char>(Arquivo)), {});
      EXPECT_EQ(Texto.find(Forma), std::string::npos) << Entrada.path();
    }
  }
}

// The writer: "Rps" with its "id", a rate of two places, a taker abroad
// without "CodigoPais", the taker as "TomadorServico".
TEST_F(Tributus, Escritor) {
  Municipio("Tributus", "2.04");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  Nota.NFSe.Tomador.Endereco.CodigoMunicipio = "9999999";
  // A country is filled in on purpose: the tag must be missing because the taker is abroad, not
  // because the value is.
  Nota.NFSe.Tomador.Endereco.CodigoPais = 105;
  const std::string Xml = Rps(Nota.NFSe);
  // The rate is written as given, 5 as "5.00", not as a fraction.
  EXPECT_NE(Xml.find("<Aliquota>5.00</Aliquota>"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("<CodigoPais>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<TomadorServico>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Rps id=\"Rps_123A\""), std::string::npos) << Xml;
}

}  // namespace TesteTributus
}  // namespace
