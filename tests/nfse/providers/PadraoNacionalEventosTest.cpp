/*
 * Sends and queries events of an issued note against a test server that answers with prepared
 * replies. A test registers its replies first, then calls Envia or Consulta, which fill the
 * component's own request fields and run the selected provider. It then examines the error codes,
 * the requests the server received and the files saved in the events folder. The response objects
 * belong to the component and are reused by the next call of the same kind, so results must be
 * checked before that call. Tests that read saved files turn on Salvar beforehand.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/Base64.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/PadraoNacionalTeste.h"

using namespace NFSe;
using nlohmann::json;

namespace {
namespace TestePadraoNacionalEventos {

// The 50-character key of the note that the events refer to. Event identifiers are this key
// followed by a six-digit event code and a three-digit sequence, so the tests build the expected
// ones by appending to it.
const std::string K = "35503082123456780001950000000000001712345678924050";

// Returns the codes in list order, so one comparison checks which errors came, how many and in
// what order. An empty vector means there were none.
std::vector<std::string> Codigos(const TNFSeEventoCollection& Lista) {
  std::vector<std::string> R;
  for (size_t I = 0; I < Lista.Count(); ++I) R.push_back(Lista.PegaItem(I).Codigo);
  return R;
}

class Eventos : public PadraoNacionalTeste {
protected:
  // A cancellation of K by the reason given, sent.
  TNFSeEnviarEventoResponse& Envia(const std::function<void(TpedRegEvento&)>& Ajusta) {
    // The response is the component's, not a copy: references returned by successive calls name
    // the same object, and a later call overwrites what an earlier one showed.
    TNFSeEnviarEventoResponse& R = C->WebService().EnviarEvento;
    R.Limpa();
    TpedRegEvento& P = R.InfEvento.pedRegEvento;
    // Starting from a default request keeps fields set by an earlier case, such as chSubstituta or
    // another event type, from leaking into this one.
    P = TpedRegEvento();
    P.tpAmb = 2;
    P.verAplic = "Kovra 1.0";
    P.dhEvento = EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0);
    P.chNFSe = K;
    P.nPedRegEvento = 1;
    P.tpEvento = TTipoEventoNFSe::tevCancelamento;
    P.cMotivo = 1;
    P.xMotivo = "Erro na emissão da nota";
    // Runs after the defaults and before the send, so a case can override or empty any field
    // filled in above.
    Ajusta(P);
    C->ProvedorSelecionado().EnviaEvento();
    return R;
  }
  // The request as the prepare step saved it.
  std::string PedidoSalvo(const std::string& Id) {
    // The file is named after the request's Id, so the Id is taken from the response after the
    // send. It exists only if Salvar was on at that time.
    return LeArquivo(fs::path(PastaEventos()) / (Id + "-pedRegEvento.xml"));
  }
  TNFSeConsultarEventoResponse& Consulta(TTipoEventoNFSe Tipo, int Sequencia) {
    TNFSeConsultarEventoResponse& R = C->WebService().ConsultarEvento;
    R.Limpa();
    R.ChaveNFSe = K;
    R.tpEvento = Tipo;
    // A sequence of 0 stands for no particular event: the query path then ends without a sequence.
    R.nSeqEvento = Sequencia;
    C->ProvedorSelecionado().ConsultaEvento();
    return R;
  }
};

TEST_F(Eventos, CancelamentoIgualAoModeloAssinadoEEnviado) {
  C->Configuracoes().Geral().Salvar = true;
  // An empty JSON object is a reply without an event, which counts as a success and lets the test
  // concentrate on the request.
  Responde("POST", "/SefinNacional/nfse/" + K + "/eventos", "{}");
  const TNFSeEnviarEventoResponse& R = Envia([](TpedRegEvento&) {});
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
  // 101101 is the code written for tevCancelamento, and 001 is nPedRegEvento 1 filled to three
  // digits.
  EXPECT_EQ(R.InfEvento.pedRegEvento.Id, K + "101101" + "001");
  EXPECT_EQ(PedidoSalvo(K + "101101001"), Fixture("pedRegEvento-cancelamento.xml"));

  const std::vector<TRequisicaoRecebida> Recebidas = this->Recebidas();
  // An ASSERT because the lines below index the first request, which would be out of range if
  // nothing had arrived.
  ASSERT_EQ(Recebidas.size(), 1u);
  EXPECT_EQ(Recebidas[0].Metodo, "POST");
  EXPECT_EQ(Recebidas[0].Alvo, "/SefinNacional/nfse/" + K + "/eventos");
  const json Corpo = json::parse(Recebidas[0].Corpo);
  ASSERT_EQ(Corpo.size(), 1u);
  const std::string Texto = Corpo.at("pedidoRegistroEventoXmlGZipB64").get<std::string>();
  // Rebuilding the body from its single field proves that it holds no extra spaces and that the
  // packed text needed no JSON escapes.
  EXPECT_EQ(Recebidas[0].Corpo, "{\"pedidoRegistroEventoXmlGZipB64\":\"" + Texto + "\"}");
  // The signed document travels packed inside the JSON, so it is unpacked before the schema and
  // the signature are checked.
  const std::string Assinado = Desempacota(Texto);
  EXPECT_EQ(Valida(Assinado, "pedRegEvento_v1.00.xsd"), "");
  const fs::path Arquivo = FPasta / "evento-enviado.xml";
  GravaArquivo(Arquivo, Assinado);
  std::string Saida;
  // An independent program verifies the signature against the test authority's certificate. The
  // id-attr option tells it that Id on infPedReg is an identifier. Without that, and with no DTD
  // to say so, it could not resolve the signature's reference to the element. The program's output
  // is shown if its exit code is not 0.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--trusted-pem",
                             CertificadosTeste().CA().string(), "--id-attr:Id",
                             "http://www.sped.fazenda.gov.br/nfse:infPedReg", Arquivo.string()},
                            &Saida),
            0)
      << Saida;
}

TEST_F(Eventos, PedidosPorTipoEAutor) {
  C->Configuracoes().Geral().Salvar = true;
  Responde("POST", "/SefinNacional/nfse/" + K + "/eventos", "{}");
  // A second key of the same length that differs from K in the last digit, 9 instead of 0, so the
  // two cannot be confused in the XML.
  const std::string Segunda = K.substr(0, 49) + "9";
  // Tem and NaoTem are searched in the saved request, and Erros lists the codes expected. Rows
  // with X800 are refused before sending, yet their request is still saved and can be examined.
  const struct {
    const char* Nome;
    std::string Autor;
    std::function<void(TpedRegEvento&)> Ajusta;
    std::vector<std::string> Tem, NaoTem;
    std::vector<std::string> Erros;
  } Casos[] = {
      {"motivo curto", "12345678000195", [](TpedRegEvento& P) { P.xMotivo = "Erro curto"; },
       {"<xMotivo>Erro curto</xMotivo>"}, {}, {"X800"}},
      {"motivo com caracteres especiais", "12345678000195",
       [](TpedRegEvento& P) { P.xMotivo = "Valor & prazo <errados>"; },
       {"<xMotivo>Valor &amp; prazo &lt;errados&gt;</xMotivo>"}, {"&amp;amp;"}, {}},
      {"CPF pontuado", "123.456.789-09", [](TpedRegEvento&) {},
       {"<CPFAutor>12345678909</CPFAutor>"}, {"CNPJAutor"}, {}},
      {"CPF", "12345678909", [](TpedRegEvento&) {}, {"<CPFAutor>12345678909</CPFAutor>"}, {}, {}},
      {"CNPJ pontuado", "12.345.678/0001-95", [](TpedRegEvento&) {},
       {"<CNPJAutor>12345678000195</CNPJAutor>"}, {}, {}},
      {"CNPJ", "12345678000195", [](TpedRegEvento&) {},
       {"<CNPJAutor>12345678000195</CNPJAutor>"}, {}, {}},
      // The schema takes the CNPJ's digits only: refused, never sent as a CPF.
      {"CNPJ com letras", "12.ABC.345/01DE-35", [](TpedRegEvento&) {},
       {"<CNPJAutor>12ABC34501DE35</CNPJAutor>"}, {"CPFAutor"}, {"X800"}},
      {"confirmação sem motivo", "12345678000195",
       [](TpedRegEvento& P) { P.tpEvento = TTipoEventoNFSe::tevConfirmacaoPrestador; },
       {"<e202201><xDesc>Confirmação do Prestador</xDesc></e202201>"}, {"cMotivo"}, {}},
      {"substituição", "12345678000195",
       [&Segunda](TpedRegEvento& P) {
         // The same cMotivo of 1 is written as 01 in this event but as 1 in the rejection below,
         // so the format depends on the event type.
         P.tpEvento = TTipoEventoNFSe::tevCancelamentoSubstituicao;
         P.chSubstituta = Segunda;
       },
       {"<e105102><xDesc>Cancelamento de NFS-e por Substituicao</xDesc><cMotivo>01</cMotivo>"
        "<xMotivo>Erro na emissão da nota</xMotivo><chSubstituta>" + Segunda +
        "</chSubstituta></e105102>"},
       {}, {}},
      {"rejeição", "12345678000195",
       [](TpedRegEvento& P) { P.tpEvento = TTipoEventoNFSe::tevRejeicaoTomador; },
       {"<e203206><xDesc>Rejeição do Tomador</xDesc><infRej><cMotivo>1</cMotivo><xMotivo>"
        "Erro na emissão da nota</xMotivo></infRej></e203206>"},
       {}, {}},
  };
  // The server's list of requests grows through the whole test, so this running total tells
  // whether a case reached it: it rises for cases without errors and must stay the same for
  // refused ones.
  size_t Enviados = 0;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // The author comes from the configured issuer. The field called CNPJ may also hold a CPF, and
    // its content decides between CPFAutor and CNPJAutor.
    C->Configuracoes().Geral().Emitente.CNPJ = Caso.Autor;
    const TNFSeEnviarEventoResponse& R = Envia(Caso.Ajusta);
    EXPECT_EQ(Codigos(R.Erros), Caso.Erros);
    // The cancellation cases share one Id, and so one file name. The file must therefore be read
    // right after its own send, before the next case replaces it.
    const std::string Pedido = PedidoSalvo(R.InfEvento.pedRegEvento.Id);
    for (const std::string& T : Caso.Tem) EXPECT_NE(Pedido.find(T), std::string::npos) << T;
    for (const std::string& T : Caso.NaoTem) EXPECT_EQ(Pedido.find(T), std::string::npos) << T;
    if (Caso.Erros.empty()) ++Enviados;
    EXPECT_EQ(Recebidas().size(), Enviados);
  }

  // Without a key the request is refused before anything is sent, so the server's count stays at
  // Enviados.
  const TNFSeEnviarEventoResponse& SemChave = Envia([](TpedRegEvento& P) { P.chNFSe.clear(); });
  EXPECT_EQ(Codigos(SemChave.Erros), std::vector<std::string>{"X004"});
  EXPECT_EQ(SemChave.Erros.PegaItem(0).Descricao, "Nenhum Evento adicionado ao componente");
  EXPECT_EQ(Recebidas().size(), Enviados);
}

TEST_F(Eventos, RespostasDoEnvio) {
  C->Configuracoes().Geral().Salvar = true;
  const std::string Caminho = "/SefinNacional/nfse/" + K + "/eventos";
  // Three replies are registered for the same path and used in order, one for each send below: a
  // full event, an object without one, and a text that is not Base64.
  Responde("POST", Caminho,
           json{{"dataHoraProcessamento", "2024-05-03T09:00:01.5-03:00"},
                {"eventoXmlGZipB64", Empacota(Fixture("evento-substituicao.xml"))}}
               .dump());
  Responde("POST", Caminho, "{}");
  Responde("POST", Caminho, R"({"eventoXmlGZipB64":"***"})");

  const TNFSeEnviarEventoResponse& R = Envia([](TpedRegEvento&) {});
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
  // The reply carries a substitution, 105102, although a cancellation was sent. This shows that
  // the identifier, type and sequence are taken from the returned event and not from the request.
  const std::string Id = K + "105102001";
  EXPECT_EQ(R.idEvento, Id);
  EXPECT_EQ(R.tpEvento, TTipoEventoNFSe::tevCancelamentoSubstituicao);
  EXPECT_EQ(R.nSeqEvento, 1);
  EXPECT_EQ(R.IdNota, K);
  // The expected seconds are 00 while dataHoraProcessamento says 01.5, so the test would notice if
  // the date were taken from that field.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", R.Data), "2024-05-03 09:00:00");
  EXPECT_EQ(LeArquivo(fs::path(PastaEventos()) / (Id + "-procEveNFSe.xml")),
            Fixture("evento-substituicao.xml"));

  // An object without an event is still a success. The empty identifiers also show that nothing
  // remains from the reply before.
  const TNFSeEnviarEventoResponse& Vazia = Envia([](TpedRegEvento&) {});
  EXPECT_TRUE(Vazia.Sucesso);
  EXPECT_EQ(Codigos(Vazia.Erros), std::vector<std::string>());
  EXPECT_EQ(Vazia.idEvento, "");
  EXPECT_EQ(Vazia.IdNota, "");

  // A packed event that cannot be decoded is reported as X211.
  const TNFSeEnviarEventoResponse& Nada = Envia([](TpedRegEvento&) {});
  EXPECT_EQ(Codigos(Nada.Erros), std::vector<std::string>{"X211"});
}

TEST_F(Eventos, CaminhosDaConsulta) {
  const std::string Base = "/SefinNacional/nfse/" + K + "/eventos";
  // Each part of the path depends on the one before: type and sequence give /105102/002, sequence
  // 0 drops the last part, and tevNenhum drops the type as well.
  const struct {
    TTipoEventoNFSe Tipo;
    int Sequencia;
    std::string Caminho;
  } Casos[] = {
      {TTipoEventoNFSe::tevCancelamentoSubstituicao, 2, Base + "/105102/002"},
      {TTipoEventoNFSe::tevCancelamentoSubstituicao, 0, Base + "/105102"},
      {TTipoEventoNFSe::tevNenhum, 0, Base},
  };
  for (const auto& Caso : Casos) Responde("GET", Caso.Caminho, R"({"eventos":[]})");
  for (size_t I = 0; I < std::size(Casos); ++I) {
    SCOPED_TRACE(Casos[I].Caminho);
    const TNFSeConsultarEventoResponse& R = Consulta(Casos[I].Tipo, Casos[I].Sequencia);
    EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
    const std::vector<TRequisicaoRecebida> Recebidas = this->Recebidas();
    ASSERT_EQ(Recebidas.size(), I + 1);
    EXPECT_EQ(Recebidas[I].Metodo, "GET");
    EXPECT_EQ(Recebidas[I].Alvo, Casos[I].Caminho);
    EXPECT_EQ(Recebidas[I].Corpo, "");
  }
  // The provider is called directly because Consulta would put K back as the key.
  TNFSeConsultarEventoResponse& R = C->WebService().ConsultarEvento;
  R.ChaveNFSe.clear();
  C->ProvedorSelecionado().ConsultaEvento();
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>{"X118"});
}

TEST_F(Eventos, RespostaDaConsulta) {
  C->Configuracoes().Geral().Salvar = true;
  const std::string Evento = Fixture("evento-substituicao.xml");
  // One event has a readable document, one an empty document, and one has an unknown type and
  // undecodable text.
  Responde("GET", "/SefinNacional/nfse/" + K + "/eventos",
           json{{"eventos",
                 {{{"chaveAcesso", K}, {"tipoEvento", "105102"}, {"arquivoXml", Empacota(Evento)}},
                  {{"chaveAcesso", K}, {"tipoEvento", "101101"}, {"arquivoXml", ""}},
                  {{"chaveAcesso", K}, {"tipoEvento", "999999"}, {"arquivoXml", "***"}}}}}
               .dump());
  const TNFSeConsultarEventoResponse& R = Consulta(TTipoEventoNFSe::tevNenhum, 0);
  // A bad entry does not discard the others: three events give two summaries and a single error.
  // The event with the empty document keeps its summary, described by its type.
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>{"X203"});
  ASSERT_EQ(R.Resumos.Count(), 2u);
  EXPECT_EQ(R.Resumos.PegaItem(0).TipoDocumento,
            "Evento de Cancelamento de NFS-e por Substituicao");
  EXPECT_EQ(R.Resumos.PegaItem(1).TipoDocumento, "Evento de Cancelamento de NFS-e");
  EXPECT_EQ(R.Resumos.PegaItem(1).ChaveAcesso, K);
  EXPECT_EQ(R.idEvento, K + "105102001");
  // Only the readable document is saved, under the identifier found inside it. The other two
  // entries leave no file.
  EXPECT_EQ(Arquivos(PastaEventos()), std::vector<std::string>{K + "105102001-procEveNFSe.xml"});
}

// Only the query of one event by its sequence decodes the document twice.
TEST_F(Eventos, BaseDuplaSoNaConsultaPorSequencia) {
  // Empacota already yields Base64, so this encodes the document a second time.
  const std::string Duplo = CodificaBase64(Empacota(Fixture("evento-substituicao.xml")));
  const std::string Corpo =
      json{{"eventos", {{{"chaveAcesso", K}, {"tipoEvento", "105102"}, {"arquivoXml", Duplo}}}}}
          .dump();
  // Both paths answer with the same body, so a different outcome can come only from whether a
  // sequence was given.
  Responde("GET", "/SefinNacional/nfse/" + K + "/eventos/105102/001", Corpo);
  Responde("GET", "/SefinNacional/nfse/" + K + "/eventos/105102", Corpo);
  const TNFSeConsultarEventoResponse& Sequencia =
      Consulta(TTipoEventoNFSe::tevCancelamentoSubstituicao, 1);
  EXPECT_EQ(Codigos(Sequencia.Erros), std::vector<std::string>());
  EXPECT_EQ(Sequencia.idEvento, K + "105102001");
  const TNFSeConsultarEventoResponse& Tipo =
      Consulta(TTipoEventoNFSe::tevCancelamentoSubstituicao, 0);
  // Here the text is decoded once, which leaves Base64 where packed data is expected, and the
  // query ends with X999.
  EXPECT_EQ(Codigos(Tipo.Erros), std::vector<std::string>{"X999"});
}

}  // namespace TestePadraoNacionalEventos
}  // namespace
