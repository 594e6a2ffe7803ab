/*
 * Tests one ABRASF provider through the shared fixture: its selection by version, its envelopes,
 * the header it sends and the way it reads replies. Municipio comes first in the tests, or first
 * in each case, because the provider then inspected is the one that call selects. Replies reach
 * the provider in two ways: the HTML pages travel through the fake HTTP service, while the
 * cancellation replies are placed straight in XmlRetorno. Both then go to a reply step called
 * through a member pointer, and the checks read what it left in the response object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/Provedores/CIGA.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class CIGA : public TBancadaABRASF {};

// Gives the test the provider's reply steps.
struct TAcessoCIGA : TVEZuNFSeProviderCIGA {
  // C++ lets a derived class take the address of a protected member only through its own name. The
  // pointer still has the type of the class that declares the member, so it can be applied to the
  // real provider, which is not a TAcessoCIGA.
  static auto RetornoLote() { return &TAcessoCIGA::TrataRetornoEmite; }
  static auto Cancela() { return &TAcessoCIGA::TrataRetornoCancelaNFSe; }
};

}  // namespace

TEST_F(CIGA, QualquerVersao) {
  for (const char* Versao : {"1.00", "2.04"}) {
    SCOPED_TRACE(Versao);
    Municipio("CIGA", Versao);
    // The cast gives null for a missing provider as well as for one of another class, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderCIGA*>(C->Provider()), nullptr);
  }
}

TEST_F(CIGA, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // Each row ties an operation to its request name and its reply name. The second cannot be
  // derived from the first: RecepcionarLoteRps is answered by EnviarLoteRpsResposta.
  ConfereEnvelopes(
      "CIGA", "1.00", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

TEST_F(CIGA, CabecalhoNoNamespaceAbrasf2) {
  Municipio("CIGA", "1.00");
  EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
            "<cabecalho versao=\"1.00\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>"
            "1.00</versaoDados></cabecalho>");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Tomador.Endereco.CodigoMunicipio = "9999999";
  // With a country code set on the taker, the missing tag below cannot be put down to an empty
  // field.
  Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_EQ(Xml.find("CodigoPais"), std::string::npos) << Xml;
}

// An HTML page, whatever its status, is one error with an empty code.
TEST_F(CIGA, PaginaHtmlComoErro) {
  const std::string Inicio = "<!DOCTYPE html><html><head><title>Falha geral</title></head><body>";
  // The rows show the order in which the description is looked for: the "error" div, then the
  // title, then the body text. Inicio already holds a title, so the first rows also prove that the
  // div wins over it.
  const struct {
    const char* Nome;
    int Status;
    // Descricao is the text after entities are decoded and white space is collapsed: a lone "&"
    // stays as it is, and the line break in "Servidor\n  fora" becomes one space.
    std::string Pagina, Descricao;
  } Casos[] = {
      {"divisão de erro", 200, Inicio + "<div class=\"error\">Lote inválido</div></body></html>",
       "Lote inválido"},
      {"status 500", 500, Inicio + "<div class=\"error\">Lote inválido</div></body></html>",
       "Lote inválido"},
      {"entidades", 200,
       Inicio + "<div class=\"error\">A &amp; B &lt;c&gt; &eacute; & d</div></body></html>",
       "A & B <c> é & d"},
      {"sem divisão: o título", 200, Inicio + "<p>Outra</p></body></html>", "Falha geral"},
      {"sem título: o texto", 200,
       "<!DOCTYPE html><html><body><h1>Servidor\n  fora</h1><p>do ar</p></body></html>",
       "Servidor fora do ar"},
  };
  int Rotas = 0;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("CIGA", "1.00");
    TRespostaFalsa R;
    R.Status = Caso.Status;
    R.MimeType = "text/html; charset=utf-8";
    R.Corpo = Caso.Pagina;
    // Each case has its own route, "/html/1" to "/html/5", so a page registered for one case
    // cannot answer another.
    const std::string Rota = "/html/" + std::to_string(++Rotas);
    Falso->Responde("POST", Rota, "", R);
    Provedor().PegaConfigWebServices().Producao.Recepcionar = Falso->Url(Rota);
    const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
    TNFSeEmiteResponse Resposta;
    // The response is filled by hand because the reply step is called directly, with no emission
    // run before it.
    Resposta.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    Resposta.XmlRetorno = Chama(*W, TOperacaoNFSe::opRecepcionar, "", "<m/>");
    (dynamic_cast<TVEZuNFSeProviderCIGA&>(Provedor()).*TAcessoCIGA::RetornoLote())(Resposta);
    // ASSERT leaves the test when the count is not one, since the next lines read item 0.
    ASSERT_EQ(Resposta.Erros.Count(), 1u) << Resposta.XmlRetorno;
    EXPECT_EQ(Resposta.Erros.PegaItem(0).Codigo, "");
    EXPECT_EQ(Resposta.Erros.PegaItem(0).Descricao, Caso.Descricao);
    EXPECT_FALSE(Resposta.Sucesso);
  }
}

TEST_F(CIGA, RetornoDoCancelamento) {
  const std::string Pedido =
      "<Pedido><InfPedidoCancelamento id=\"C1\"><IdentificacaoNfse><Numero>77</Numero><Cnpj>"
      "11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal><CodigoMunicipio>"
      "3550308</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>1</CodigoCancelamento>"
      "</InfPedidoCancelamento></Pedido>";
  // The rows fix which date wins. An empty DataHoraCancelamento yields to DataHora, 16 March; when
  // a confirmation is present, its own DataHora, 17 March, beats both of the others.
  const struct {
    const char* Nome;
    std::string Retorno;
    TDateTime Data;
    const char *Sucesso, *Erro;
  } Casos[] = {
      {"RetCancelamento/NfseCancelamento",
       "<CancelarNfseResposta><RetCancelamento><NfseCancelamento><DataHoraCancelamento>"
       "2024-03-15T10:00:00</DataHoraCancelamento>" + Pedido +
           "</NfseCancelamento></RetCancelamento></CancelarNfseResposta>",
       EncodeDate(2024, 3, 15) + EncodeTime(10, 0, 0, 0), "", ""},
      {"DataHora no lugar da vazia",
       "<CancelarNfseResposta><Cancelamento><DataHoraCancelamento/><DataHora>"
       "2024-03-16T11:00:00</DataHora>" + Pedido + "</Cancelamento></CancelarNfseResposta>",
       EncodeDate(2024, 3, 16) + EncodeTime(11, 0, 0, 0), "", ""},
      {"confirmação",
       "<CancelarNfseResposta><Cancelamento><DataHoraCancelamento>2024-03-15T10:00:00"
       "</DataHoraCancelamento><DataHora>2024-03-16T11:00:00</DataHora>" + Pedido +
           "<InfConfirmacaoCancelamento><Sucesso>true</Sucesso><DataHora>2024-03-17T12:00:00"
           "</DataHora></InfConfirmacaoCancelamento></Cancelamento></CancelarNfseResposta>",
       EncodeDate(2024, 3, 17) + EncodeTime(12, 0, 0, 0), "true", ""},
      {"sem cancelamento", "<CancelarNfseResposta><Outro/></CancelarNfseResposta>", 0, "",
       "X209"},
      {"sem pedido",
       "<CancelarNfseResposta><Cancelamento><DataHora>2024-03-16T11:00:00</DataHora>"
       "</Cancelamento></CancelarNfseResposta>",
       EncodeDate(2024, 3, 16) + EncodeTime(11, 0, 0, 0), "", "X999"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("CIGA", "1.00");
    // A new response for each row keeps the errors and dates of one case out of the next.
    TNFSeCancelaNFSeResponse R;
    R.XmlRetorno = Caso.Retorno;
    (dynamic_cast<TVEZuNFSeProviderCIGA&>(Provedor()).*TAcessoCIGA::Cancela())(R);
    const TRetCancelamento& Ret = R.RetCancelamento();
    // The date is checked before the rows split into success and error: the one without a "Pedido"
    // keeps its 16 March date although it ends in "X999".
    EXPECT_DOUBLE_EQ(Ret.DataHora, Caso.Data);
    EXPECT_EQ(Ret.Sucesso, Caso.Sucesso);
    // An empty Erro means that success is expected. Otherwise only the last error is compared, so
    // others may come before it.
    if (*Caso.Erro) {
      ASSERT_GE(R.Erros.Count(), 1u);
      EXPECT_EQ(R.Erros.PegaItem(R.Erros.Count() - 1).Codigo, Caso.Erro);
      EXPECT_FALSE(R.Sucesso);
      continue;
    }
    // The streamed message is evaluated only when the check fails, so item 0 is read only if there
    // is an error.
    EXPECT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_TRUE(R.Sucesso);
    EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Numero, "77");
    EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.CodigoMunicipio, "3550308");
    EXPECT_EQ(Ret.Pedido.CodigoCancelamento, "1");
  }
}
