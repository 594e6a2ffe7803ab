/*
 * Checks the DataSmart provider, whose answers come as escaped XML inside "outputXML" and whose
 * requests carry credentials and a city alias. The fixture stores the login, escapes each prepared
 * answer and runs cancellations. Tests pick the municipality first, then set the answer, then call
 * either the bare web service or a whole operation on the selected provider. Whole operations
 * leave their results in the shared WebService object and, for the range query, in the loaded
 * notes.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteDataSmart {

using O = TOperacaoNFSe;

class DataSmart : public TBancadaABRASF {
protected:
  void SetUp() override {
    // The base runs first because the lines after it use C, which belongs to the bench.
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    // The ampersand is there on purpose: XML needs it escaped, so the golden requests also cover
    // the escaping of credentials.
    E.WSSenha = "s&nha";
  }
  // Every answer the text escaped in "outputXML".
  void RespondeSaida(const std::string& Xml) {
    // Each source character is translated once, so the "&" of an inserted "&lt;" is not escaped
    // again. "<X/>" becomes "&lt;X/&gt;".
    std::string Escapado;
    for (char Letra : Xml)
      Escapado += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : Letra == '&' ? "&amp;"
                                                                              : std::string(1, Letra);
    Responde([=](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r>"
             "<return><outputXML>" + Escapado + "</outputXML></return></r></s:Body></s:Envelope>";
    });
  }
  // Builds one note of an answer. The verification code derives from the number ("55" gives
  // "CV55"), and Extra lands after Nfse but still inside CompNfse, where a cancellation belongs.
  static std::string Comp(const std::string& Numero, const std::string& Rps,
                          const std::string& Extra = "") {
    return "<CompNfse><Nfse><InfNfse><Numero>" + Numero +
           "</Numero><CodigoVerificacao>CV" + Numero +
           "</CodigoVerificacao><DataEmissao>2024-03-15</DataEmissao>"
           "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps>"
           "<Numero>" + Rps + "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps>"
           "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>" +
           Extra + "</CompNfse>";
  }
  std::string Prefeitura() const {
    const std::string Corpo = Recebidas().back().Corpo;
    // 12 is the length of "<Prefeitura>", so Inicio points at the first character of its content.
    const size_t Inicio = Corpo.find("<Prefeitura>") + 12;
    return Corpo.substr(Inicio, Corpo.find("</Prefeitura>") - Inicio);
  }
  TNFSeCancelaNFSeResponse& Cancela() {
    // The response is shared, so every call returns the same object and a reference kept from an
    // earlier call shows the newest result. The answer must be set with RespondeSaida beforehand.
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "77";
    R.InfCancelamento().CodigoCancelamento = "1";
    C->ProvedorSelecionado().CancelaNFSe();
    return R;
  }
};

const std::string Erro =
    "<gerarNfseResponse><GerarNfseResposta><ListaMensagemRetorno><MensagemRetorno>"
    "<Codigo>E10</Codigo><Mensagem>Nota inexistente</Mensagem></MensagemRetorno>"
    "</ListaMensagemRetorno></GerarNfseResposta></gerarNfseResponse>";

TEST_F(DataSmart, LinhaDoRegistro) {
  // The version asked for does not change the data version: "2.00" and "1.00" are accepted as well
  // and still give "2.02".
  for (const char* Versao : {"2.02", "2.00", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("DataSmart", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    const TConfigGeral& G = Provedor().PegaConfigGeral();
    EXPECT_EQ(G.ModoEnvio, TModoEnvioNFSe::envGerarNFSe);
    EXPECT_FALSE(G.UseCertificateHTTP || G.Autenticacao.RequerCertificado);
    EXPECT_TRUE(G.Autenticacao.RequerLogin);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.02");
  }
  for (const O Servico : {O::opRecepcionar, O::opRecepcionarSincrono, O::opConsultarLote,
                          O::opConsultarNFSeServicoPrestado, O::opConsultarNFSeServicoTomado,
                          O::opSubstituirNFSe}) {
    SCOPED_TRACE(static_cast<int>(Servico));
    try {
      // Merely asking for the service must throw; no request is made. ADD_FAILURE does not end the
      // test, so the remaining operations are still tried.
      ServicoWeb(Servico);
      ADD_FAILURE() << "sem exceção";
    } catch (const EVEZuNFSeException& E) {
      EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
    }
  }
}

// The operation points to its sibling holding the escaped parts and the
// credentials; the answer is the output element, the range's inside the
// error wrapping.
TEST_F(DataSmart, EnvelopesEResposta) {
  // Three operations return the "outputXML" element around their content. The range query returns
  // what is inside "gerarNfseResponse", so both outer levels disappear.
  const struct {
    O Servico;
    const char* Op;
    std::string Saida, Esperado;
  } Casos[] = {
      {O::opGerarNFSe, "GerarNfse", "<GerarNfseResposta><ok/></GerarNfseResposta>",
       "<outputXML><GerarNfseResposta><ok/></GerarNfseResposta></outputXML>"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa",
       "<gerarNfseResponse><GerarNfseResposta><ok/></GerarNfseResposta></gerarNfseResponse>",
       "<GerarNfseResposta><ok/></GerarNfseResposta>"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "<X><ok/></X>",
       "<outputXML><X><ok/></X></outputXML>"},
      {O::opCancelarNFSe, "CancelarNfse", "<X><ok/></X>", "<outputXML><X><ok/></X></outputXML>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Op);
    Municipio("DataSmart", "2.02", false, true, "AliasCidade:cidade_1");
    RespondeSaida(Caso.Saida);
    const auto W = ServicoWeb(Caso.Servico);
    EXPECT_EQ(Chama(*W, Caso.Servico, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
              Caso.Esperado);
    EXPECT_EQ(Gravada(), Golden("DataSmart", "2.02", Caso.Op));
  }
}

// The alias follows the environment of each request.
TEST_F(DataSmart, AliasPorAmbiente) {
  // In homologation AliasCidade is not used. If AliasCidadeHomologacao is given it is taken, as in
  // "teste_1"; otherwise a fixed alias is sent.
  const struct {
    bool Homologacao;
    const char *Params, *Alias;
  } Casos[] = {{false, "AliasCidade:cidade_1", "cidade_1"},
               {true, "AliasCidade:cidade_1", "YYEBQ_PCOCCRFTIJSZ"},
               {true, "AliasCidade:cidade_1|AliasCidadeHomologacao:teste_1", "teste_1"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Alias);
    Municipio("DataSmart", "2.02", Caso.Homologacao, true, Caso.Params);
    RespondeSaida("<X/>");
    const auto W = ServicoWeb(O::opGerarNFSe);
    Chama(*W, O::opGerarNFSe, "", "<m/>");
    EXPECT_EQ(Prefeitura(), Caso.Alias);
  }
}

// Three notes of a range answer update three notes; the response's note
// fields stay empty.
TEST_F(DataSmart, FaixaComTresNotas) {
  Municipio("DataSmart", "2.02");
  // The RPS numbers 1 to 3 are those carried by the three notes of the answer below, numbered 101
  // to 103.
  for (const char* Rps : {"1", "2", "3"}) NovaNota().NFSe.IdentificacaoRps.Numero = Rps;
  RespondeSaida("<gerarNfseResponse><GerarNfseResposta>" + Comp("101", "1") + Comp("102", "2") +
                Comp("103", "3") + "</GerarNfseResposta></gerarNfseResponse>");
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  R.InfConsultaNFSe().tpConsulta = 1;
  R.InfConsultaNFSe().NumeroIniNFSe = "101";
  R.InfConsultaNFSe().NumeroFinNFSe = "103";
  Provedor().PegaConfigSchemas().Validar = false;
  C->ProvedorSelecionado().ConsultaNFSe();
  EXPECT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  // Still three notes, so the answer updated the loaded ones and added none.
  ASSERT_EQ(C->NotasFiscais().Count(), 3u);
  // Note 0 must have received 101, note 1 102 and note 2 103.
  for (size_t I = 0; I < 3; ++I)
    EXPECT_EQ(C->NotasFiscais().PegaItem(I).NFSe.Numero, std::to_string(101 + I));
  EXPECT_EQ(R.NumeroNota, "");
  EXPECT_EQ(R.CodigoVerificacao, "");
}

TEST_F(DataSmart, PorRpsDeNotaCancelada) {
  Municipio("DataSmart", "2.02");
  Provedor().PegaConfigSchemas().Validar = false;
  // The cancellation goes in through Extra, next to the note itself, so one answer carries both
  // the issue date and the cancellation time.
  RespondeSaida(Comp("55", "123",
                     "<NfseCancelamento><Confirmacao><DataHora>2024-04-02T08:30:00</DataHora>"
                     "</Confirmacao></NfseCancelamento>"));
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.NumeroRps = "123";
  R.SerieRps = "A";
  R.TipoRps = "1";
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  // Sucesso can be false with an empty error list, so the message checks the count before taking
  // the first error.
  EXPECT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(R.DescSituacao, "Nota Cancelada");
  EXPECT_EQ(R.Cancelamento().DataHora, EncodeDate(2024, 4, 2) + EncodeTime(8, 30, 0, 0));
  // Data is the issue date of the note, not the moment of its cancellation.
  EXPECT_EQ(R.Data, EncodeDate(2024, 3, 15));
  EXPECT_EQ(R.NumeroNota, "55");
  EXPECT_EQ(R.CodigoVerificacao, "CV55");
}

TEST_F(DataSmart, Cancelamento) {
  Municipio("DataSmart", "2.02");
  Provedor().PegaConfigSchemas().Validar = false;
  RespondeSaida(Erro);
  TNFSeCancelaNFSeResponse& R = Cancela();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E10");
  EXPECT_FALSE(R.Sucesso);
  // After an error the return data stays empty: the requested number 77 is not copied into it.
  EXPECT_EQ(R.RetCancelamento().DataHora, 0);
  EXPECT_EQ(R.RetCancelamento().Pedido.IdentificacaoNfse.Numero, "");

  // Second cancellation on the same shared response. The E10 of the first must be gone, which the
  // zero error count below confirms; R and Ok name one object.
  RespondeSaida(
      "<cancelarNfseResponse><CancelarNfseResposta><RetCancelamento><NfseCancelamento>"
      "<Confirmacao><Pedido><InfPedidoCancelamento><IdentificacaoNfse><Numero>77</Numero>"
      "<CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
      "<CodigoMunicipio>3550308</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>1"
      "</CodigoCancelamento></InfPedidoCancelamento></Pedido><DataHora>2024-04-02T08:30:00"
      "</DataHora></Confirmacao></NfseCancelamento></RetCancelamento></CancelarNfseResposta>"
      "</cancelarNfseResponse>");
  TNFSeCancelaNFSeResponse& Ok = Cancela();
  EXPECT_EQ(Ok.Erros.Count(), 0u) << Ok.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(Ok.Sucesso);
  const TRetCancelamento& Ret = Ok.RetCancelamento();
  EXPECT_EQ(Ret.DataHora, EncodeDate(2024, 4, 2) + EncodeTime(8, 30, 0, 0));
  EXPECT_EQ(Ret.Pedido.CodigoCancelamento, "1");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Numero, "77");
  // The answer identifies the provider by Cpf, yet the value is read into the Cnpj field, which
  // serves for either document.
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Cnpj, "12345678909");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.CodigoMunicipio, "3550308");

  // The code tells how far the answer could be read. Without the expected outer elements it is
  // X209, without RetCancelamento X210, and with an NfseCancelamento that has no confirmation
  // X204.
  const struct {
    const char *Resposta, *Codigo;
  } Faltas[] = {{"<X/>", "X209"},
                {"<cancelarNfseResponse><CancelarNfseResposta/></cancelarNfseResponse>", "X210"},
                {"<cancelarNfseResponse><CancelarNfseResposta><RetCancelamento><NfseCancelamento/>"
                 "</RetCancelamento></CancelarNfseResposta></cancelarNfseResponse>",
                 "X204"}};
  for (const auto& Falta : Faltas) {
    SCOPED_TRACE(Falta.Codigo);
    RespondeSaida(Falta.Resposta);
    TNFSeCancelaNFSeResponse& F = Cancela();
    // Exactly one error per pass also shows that errors from the previous pass do not pile up in
    // the shared response.
    ASSERT_EQ(F.Erros.Count(), 1u);
    EXPECT_EQ(F.Erros.PegaItem(0).Codigo, Falta.Codigo);
    EXPECT_FALSE(F.Sucesso);
  }
}

}  // namespace TesteDataSmart
}  // namespace
