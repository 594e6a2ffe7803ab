/*
 * Drives TClienteHttp against a local fake service: SOAP posts with a client certificate, plain
 * GETs, the answer size limit, status checking, TLS refusals, timeouts and URL encoding.
 * Autoridade configures the server side and Prepara the client side, both from the same test CA,
 * so a handshake between them succeeds. Envia returns the body or throws EHttp, and the client
 * keeps the HTTP status and internal code of the last exchange for the caller to read.
 * TServicoFalso records the requests that reached it, which shows what was sent, or that nothing
 * was.
 */
#include "platform/net/ClienteHttp.h"

#include <gtest/gtest.h>

#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"

namespace {

// The authority's side: HTTPS with the test CA's server certificate, a
// client certificate of the same CA required.
TServicoFalso::TTls Autoridade() {
  const TCertificadosTeste& T = CertificadosTeste();
  return {T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()};
}

// Trusts the test CA and presents the company's certificate.
void Prepara(TClienteHttp& C) {
  const TCertificadosTeste& T = CertificadosTeste();
  C.ArquivoCA = T.CA().string();
  // The certificate and its private key come from one PKCS#12 file, opened with its password.
  C.CertificadoCliente = TCertificado::DeArquivoPkcs12(T.ClientePfx(), T.Senha);
}

}  // namespace

TEST(ClienteHttp, EnviaSoapComCertificadoDoCliente) {
  TServicoFalso Servico(Autoridade());
  Servico.Responde("POST", "/ws/Status", "", {200, "<ret>ok</ret>"});
  TClienteHttp C;
  Prepara(C);
  // An empty type selects the SOAP 1.2 form, with the action inside Content-Type and no SOAPAction
  // header. An explicit text/xml is sent as given, and the action then travels quoted in its own
  // header, as in SOAP 1.1.
  const struct {
    const char* MimeType;
    const char* TipoEnviado;
    const char* CabecalhoAcao;
  } Casos[] = {
      {"", "application/soap+xml; charset=utf-8; action=\"urn:acao\"", ""},
      {"text/xml; charset=utf-8", "text/xml; charset=utf-8", "\"urn:acao\""},
  };
  for (const auto& C2 : Casos) {
    SCOPED_TRACE(C2.MimeType);
    EXPECT_EQ(
        C.Envia("<env/>", Servico.Url("/ws/Status"), "urn:acao", C2.MimeType, "Bearer x", true),
        "<ret>ok</ret>");
    EXPECT_EQ(C.HTTPResultCode(), 200);
    EXPECT_EQ(C.InternalErrorCode(), 0);
    const TRequisicaoRecebida R = Servico.Recebidas().back();
    EXPECT_EQ(R.Metodo, "POST");
    EXPECT_EQ(R.Corpo, "<env/>");
    EXPECT_EQ(R.MimeType, C2.TipoEnviado);
    // The fake service takes the action from either place and strips the quotes, so both cases
    // give the same value.
    EXPECT_EQ(R.SoapAction, "urn:acao");
    EXPECT_EQ(R.Cabecalho("SOAPAction"), C2.CabecalhoAcao);
    EXPECT_EQ(R.Cabecalho("Authorization"), "Bearer x");
    EXPECT_EQ(R.CertificadoCliente,
              std::string("EMPRESA DE TESTE LTDA:") + TCertificadosTeste::Cnpj);
  }
}

TEST(ClienteHttp, MensagemVaziaVaiPorGet) {
  TServicoFalso Servico;
  Servico.Responde("GET", "/consulta", "", {200, "resposta", "text/plain"});
  TClienteHttp C;
  // With an empty message the request goes out as GET, and an empty authorization leaves the
  // header without a value.
  EXPECT_EQ(C.Envia("", Servico.Url("/consulta"), "", "", "", true), "resposta");
  EXPECT_EQ(Servico.Recebidas().back().Cabecalho("Authorization"), "");
}

// An answer longer than the limit ends the exchange; one at the limit is read.
TEST(ClienteHttp, RespostaAlemDoLimiteRecusada) {
  TServicoFalso Servico;
  Servico.Responde("GET", "/lote", "", {200, std::string(100000, 'x'), "text/plain"});
  TClienteHttp C;
  // The body has exactly 100000 bytes, so this limit just admits it and 99999 is one byte short.
  C.TamanhoMaximoResposta = 100000;
  EXPECT_EQ(C.Envia("", Servico.Url("/lote"), "", "", "", true).size(), 100000u);
  C.TamanhoMaximoResposta = 99999;
  try {
    C.Envia("", Servico.Url("/lote"), "", "", "", true);
    FAIL() << "aceitou a resposta longa";
  } catch (const EHttp& E) {
    EXPECT_NE(std::string(E.what()).find("Resposta do servidor maior que o limite de 99999 bytes."),
              std::string::npos)
        << E.what();
  }
}

TEST(ClienteHttp, StatusForaDe200A202EhErroQuandoConferido) {
  TServicoFalso Servico(Autoridade());
  Servico.Responde("POST", "/ws", "", {500, "<Fault>falhou</Fault>"});
  TClienteHttp C;
  Prepara(C);
  const std::string Url = Servico.Url("/ws");
  try {
    C.Envia("<env/>", Url, "", "", "", true);
    FAIL() << "aceitou o status 500";
  } catch (const EHttp& E) {
    // The error text carries the internal code, the HTTP status, the URL and the server's body.
    // Code 0 with status 500 means that the exchange worked and the server refused.
    EXPECT_EQ(std::string(E.what()),
              "Erro Interno: 0\r\nErro HTTP: 500\r\nURL: " + Url + "\r\n<Fault>falhou</Fault>");
  }
  EXPECT_EQ(C.HTTPResultCode(), 500);
  // With the last argument false the status is not checked and the fault body is returned to the
  // caller.
  EXPECT_EQ(C.Envia("<env/>", Url, "", "", "", false), "<Fault>falhou</Fault>");
}

TEST(ClienteHttp, RecusaServidorQueNaoConfereEClienteSemCertificado) {
  const TCertificadosTeste& T = CertificadosTeste();
  TServicoFalso Estranho({T.EstranhoCertificado().string(), T.EstranhoChave().string(), ""});
  Estranho.Responde("POST", "/ws", "", {200, "<ret/>"});
  TServicoFalso Autoridade_(Autoridade());
  Autoridade_.Responde("POST", "/ws", "", {200, "<ret/>"});

  TClienteHttp SemCertificado, ComCertificado;
  Prepara(SemCertificado);
  // This client still trusts the CA, so what makes it fail is the certificate it doesn't present.
  SemCertificado.CertificadoCliente.reset();
  Prepara(ComCertificado);
  const struct {
    const char* Nome;
    TClienteHttp* C;
    std::string Url;
  } Casos[] = {
      {"servidor fora da cadeia", &ComCertificado, Estranho.Url("/ws")},
      {"sem certificado do cliente", &SemCertificado, Autoridade_.Url("/ws")},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    try {
      C.C->Envia("<env/>", C.Url, "", "", "", true);
      ADD_FAILURE() << "aceitou";
    } catch (const EHttp& E) {
      EXPECT_TRUE(std::string(E.what()).starts_with("Erro Interno: ")) << E.what();
      // A refused connection leaves a non-zero internal code and status 0, because no HTTP answer
      // was read.
      EXPECT_NE(C.C->InternalErrorCode(), 0);
      EXPECT_EQ(C.C->HTTPResultCode(), 0);
    }
  }
  // The refusals happen in the TLS stage, so neither service saw a request.
  EXPECT_TRUE(Estranho.Recebidas().empty());
  EXPECT_TRUE(Autoridade_.Recebidas().empty());
}

TEST(ClienteHttp, TempoEsgotado) {
  TServicoFalso Servico(Autoridade());
  // The answer is held back for 5000 ms, well beyond the client's 300, so the wait runs out in
  // both modes.
  Servico.Responde("POST", "/lento", "", {200, "<ret/>", "text/xml", 5000});
  // The same timeout is reported in two ways: the direct call gives the internal code with status
  // 0, while the thread mode gives a message of its own. Callers that match the text must allow
  // for both.
  const struct {
    bool PorThread;
    const char* Inicio;
  } Casos[] = {
      {false, "Erro Interno: 28\r\nErro HTTP: 0\r\n"},
      {true, "Timeout - Não foi possível obter a resposta do servidor"},
  };
  for (const auto& C2 : Casos) {
    SCOPED_TRACE(C2.PorThread);
    TClienteHttp C;
    Prepara(C);
    C.TimeOut = 300;
    C.TimeOutPorThread = C2.PorThread;
    try {
      C.Envia("<env/>", Servico.Url("/lento"), "", "", "", true);
      ADD_FAILURE() << "não esgotou o tempo";
    } catch (const EHttp& E) {
      EXPECT_TRUE(std::string(E.what()).starts_with(C2.Inicio)) << E.what();
    }
  }
}

TEST(ClienteHttp, PorThreadErroDeEnvioEResposta) {
  TServicoFalso Servico(Autoridade());
  Servico.Responde("POST", "/ws", "", {200, "<ret/>"});
  Servico.Responde("POST", "/erro", "", {503, "fora"});
  TClienteHttp C;
  Prepara(C);
  C.TimeOutPorThread = true;
  EXPECT_EQ(C.Envia("<env/>", Servico.Url("/ws"), "", "", "", false), "<ret/>");
  try {
    // In thread mode a 503 raises an error even with checking turned off, unlike the direct call,
    // which returned the body of a 500. The prefix tells that the failure came from the sending
    // thread.
    C.Envia("<env/>", Servico.Url("/erro"), "", "", "", false);
    FAIL() << "aceitou o status 503";
  } catch (const EHttp& E) {
    EXPECT_TRUE(std::string(E.what()).starts_with(
        "Erro na thread de envio: Erro Interno: 0\r\nErro HTTP: 503"))
        << E.what();
  }
}

TEST(ClienteHttp, CodificaParteUrl) {
  // Letters, digits, '-', '.', '_' and '~' pass unchanged; other bytes become %XX, taken one by
  // one from the UTF-8 text, so "ã" gives %C3%A3. A value that is just "." or ".." has its dots
  // encoded too, or it would be read as a step in the path.
  const struct {
    const char* Valor;
    const char* Esperado;
  } Casos[] = {
      {"35503082123456780001950000100000000000042", "35503082123456780001950000100000000000042"},
      {"01.07.01.000", "01.07.01.000"},
      {"03-15-2024", "03-15-2024"},
      {"a_b~c", "a_b~c"},
      {"../x", "..%2Fx"},
      {"a/b?c=d&e#f", "a%2Fb%3Fc%3Dd%26e%23f"},
      {"São Paulo", "S%C3%A3o%20Paulo"},
      {"100%", "100%25"},
      {"..", "%2E%2E"},
      {".", "%2E"},
      {"", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    EXPECT_EQ(CodificaParteUrl(C.Valor), C.Esperado);
  }
}

// The encoded value reaches the server as one path segment, as sent.
TEST(ClienteHttp, ParteCodificadaChegaComoUmSegmento) {
  TServicoFalso Falso(Autoridade());
  TRespostaFalsa R;
  R.Corpo = "{}";
  R.MimeType = "application/json";
  // The fake service matches the route on the decoded path, so it is registered with "../x" in
  // clear.
  Falso.Responde("GET", "/nfse/../x/eventos", "", R);
  TClienteHttp C;
  Prepara(C);
  TRequisicaoHttp Req;
  Req.Metodo = "GET";
  Req.Url = Falso.Url("/nfse/" + CodificaParteUrl("../x") + "/eventos");
  C.Executa(Req);
  const std::vector<TRequisicaoRecebida> Recebidas = Falso.Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  // Alvo keeps the target as it arrived. An unencoded "../x" would have been folded away or split
  // into two segments.
  EXPECT_EQ(Recebidas[0].Alvo, "/nfse/..%2Fx/eventos");
}
