/*
 * Checks how the "FISSLex" provider builds its requests and reads its answers. Most tests select
 * the city, install a SOAP body with RespondeCorpo, fill the input fields of a response object
 * held by C->WebService() and run the query, which writes errors and results back into that same
 * object. Notes that are read end up in C->NotasFiscais(), which outlives a single case, so the
 * table-driven query tests clear it each time. The expected error codes tell a missing wrapper
 * (X999) from a missing list (X202) and a by-RPS note that was not found (X203).
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteFISSLex {

using O = TOperacaoNFSe;

class FISSLex : public TBancadaABRASF {
protected:
  // The answer's SOAP body holding Corpo as markup.
  void RespondeCorpo(const std::string& Corpo) {
    // Captured by value because the function stored by Responde runs after this method has
    // returned, when the reference Corpo may no longer be valid.
    Responde([=](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
             Corpo + "</s:Body></s:Envelope>";
    });
  }
  // Selects the city first, since the validation flag belongs to the provider which that selection
  // yields.
  void Novo() {
    Municipio("FISSLex", "1.00");
    Provedor().PegaConfigSchemas().Validar = false;
  }
  // Returns the codes in the order they were recorded, so comparing with a vector checks order and
  // count too; an empty vector means no errors.
  static std::vector<std::string> Codigos(const TNFSeWebserviceResponse& R) {
    std::vector<std::string> V;
    for (size_t I = 0; I < R.Erros.Count(); ++I) V.push_back(R.Erros.PegaItem(I).Codigo);
    return V;
  }
};

// The one note shared by the query tests: number 77, Id "n77" and code "CV7" are the values they
// look for.
const std::string Nfse77 =
    "<Nfse><InfNfse Id=\"n77\"><Numero>77</Numero><CodigoVerificacao>CV7</CodigoVerificacao>"
    "<DataEmissao>2024-03-15T10:21:00</DataEmissao></InfNfse></Nfse>";

TEST_F(FISSLex, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("FISSLex", Versao);
    // A dynamic_cast of a null pointer is null as well, so this also fails when no provider was
    // selected.
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// The batch and the cancellation escaped, the queries as markup; the answer
// by the row's path, the whole body where the row has none.
TEST_F(FISSLex, EnvelopesEResposta) {
  // Resposta is the body sent back and Esperado the text Chama must return. For the batch and the
  // cancellation the outer lower-case wrapper is dropped and its child returned; for the situation
  // query the wrapper itself is returned; the remaining rows get the body unchanged, "<R>"
  // included.
  const struct {
    O Servico;
    const char* Op;
    std::string Resposta, Esperado;
  } Casos[] = {
      {O::opRecepcionar, "WS_RecepcionarLoteRps.Execute",
       "<R><Enviarloterpsresposta><EnviarLoteRpsResposta><ok/></EnviarLoteRpsResposta>"
       "</Enviarloterpsresposta></R>",
       "<EnviarLoteRpsResposta><ok/></EnviarLoteRpsResposta>"},
      {O::opConsultarLote, "WS_ConsultaLoteRps.Execute", "<R><Consultarloterpsresposta/></R>",
       "<R><Consultarloterpsresposta/></R>"},
      {O::opConsultarSituacao, "WS_ConsultarSituacaoLoteRps.Execute",
       "<R><Consultarsituacaoloterpsresposta><ok/></Consultarsituacaoloterpsresposta></R>",
       "<Consultarsituacaoloterpsresposta><ok/></Consultarsituacaoloterpsresposta>"},
      {O::opConsultarNFSeRps, "WS_ConsultaNfsePorRps.Execute", "<R><x/></R>", "<R><x/></R>"},
      {O::opConsultarNFSe, "WS_ConsultaNfse.Execute", "<R><y/></R>", "<R><y/></R>"},
      {O::opCancelarNFSe, "WS_CancelarNfse.Execute",
       "<R><Cancelarnfseresposta><CancelarNfseResposta><ok/></CancelarNfseResposta>"
       "</Cancelarnfseresposta></R>",
       "<CancelarNfseResposta><ok/></CancelarNfseResposta>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Op);
    Municipio("FISSLex", "1.00");
    RespondeCorpo(Caso.Resposta);
    const auto W = ServicoWeb(Caso.Servico);
    // The header contains markup and the message a non-ASCII letter, so the golden comparison
    // below also covers escaping and encoding.
    EXPECT_EQ(Chama(*W, Caso.Servico, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
              Caso.Esperado);
    // Op is the key of the golden record, so renaming a row's operation means changing its golden
    // record as well.
    EXPECT_EQ(Gravada(), Golden("FISSLex", "1.00", Caso.Op));
  }
}

// A query sends the children of its root when the root is written exactly
// with the ABRASF default namespace alone; otherwise an empty element.
TEST_F(FISSLex, ConsultaSemARaiz) {
  for (const bool ComPrefixo : {false, true}) {
    SCOPED_TRACE(ComPrefixo);
    Novo();
    // The prefix changes how the root is written, so it no longer matches the exact text the
    // provider strips, and the query goes out empty. It is set after Novo because it belongs to
    // the selected provider.
    if (ComPrefixo) Provedor().PegaConfigMsgDados().Prefixo = "ns1";
    RespondeCorpo("<R/>");
    TNFSeConsultaSituacaoResponse& R = C->WebService().ConsultaSituacao;
    // Protocolo is an input here: the query reads it from the response object and sends it as
    // "<Protocolo>P9</Protocolo>".
    R.Protocolo = "P9";
    Provedor().ConsultaSituacao();
    const std::string Corpo = Recebidas().back().Corpo;
    if (ComPrefixo) {
      EXPECT_NE(Corpo.find("<fiss:Consultarsituacaoloterpsenvio></fiss:Consultarsituacaoloterps"
                           "envio>"),
                std::string::npos)
          << Corpo;
    } else {
      // Prestador comes straight after the operation's element, which shows that the root in
      // between was removed.
      EXPECT_NE(Corpo.find("<fiss:Consultarsituacaoloterpsenvio><Prestador><Cnpj>11222333000181"
                           "</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal></Prestador>"
                           "<Protocolo>P9</Protocolo></fiss:Consultarsituacaoloterpsenvio>"),
                std::string::npos)
          << Corpo;
    }
  }
}

// The batch query: its situation read whatever the errors, the notes inside
// "Consultarloterpsresposta", whose absence fails the reading.
TEST_F(FISSLex, ConsultaLote) {
  const std::string Erro =
      "<ListaMensagemRetorno><MensagemRetorno><Codigo>E4</Codigo><Mensagem>Em processamento"
      "</Mensagem></MensagemRetorno></ListaMensagemRetorno>";
  // In the first row the service's own E4 comes first, then X202 for the empty wrapper, and
  // situation 2 is still read. Without the wrapper the error is X999 instead, and situation 4
  // survives that too.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Erros;
    const char* Situacao;
    size_t Notas;
  } Casos[] = {
      {"erros e situacao", "<R>" + Erro + "<SituacaoLoteRps>2</SituacaoLoteRps>"
                           "<Consultarloterpsresposta/></R>",
       {"E4", "X202"}, "2", 0},
      {"sem envoltorio", "<R><SituacaoLoteRps>4</SituacaoLoteRps></R>", {"X999"}, "4", 0},
      {"sem lista", "<R><Consultarloterpsresposta/></R>", {"X202"}, "", 0},
      {"uma nota", "<R><SituacaoLoteRps>4</SituacaoLoteRps><Consultarloterpsresposta><ListaNfse>"
                   "<CompNfse>" + Nfse77 + "</CompNfse></ListaNfse></Consultarloterpsresposta></R>",
       {}, "4", 1},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // The notes belong to C and not to the query, so the list is emptied for the count to start
    // from zero.
    C->NotasFiscais().Clear();
    Novo();
    RespondeCorpo(Caso.Corpo);
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Protocolo = "P9";
    Provedor().ConsultaLoteRps();
    EXPECT_EQ(Codigos(R), Caso.Erros);
    // The response object is shared by the cases. "sem lista" expects an empty situation right
    // after a case that read "4", so a value left over from the previous query would fail here.
    EXPECT_EQ(R.Situacao, Caso.Situacao);
    EXPECT_EQ(C->NotasFiscais().Count(), Caso.Notas);
  }
}

// The by-RPS note is "CompNfse" of "Consultarnfserpsresposta" or
// "ComplNfse" of the root; a "ComplNfse" inside the wrapper is not sought.
TEST_F(FISSLex, ConsultaPorRps) {
  // An empty Numero means that no note may be found. The root form has one more level,
  // "tcCompNfse", between "ComplNfse" and the note.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Erros;
    const char* Numero;
  } Casos[] = {
      {"no envoltorio", "<R><Consultarnfserpsresposta><CompNfse>" + Nfse77 +
                            "</CompNfse></Consultarnfserpsresposta></R>",
       {}, "77"},
      {"na raiz", "<R><ComplNfse><tcCompNfse>" + Nfse77 + "</tcCompNfse></ComplNfse></R>", {},
       "77"},
      {"ComplNfse no envoltorio", "<R><Consultarnfserpsresposta><ComplNfse>" + Nfse77 +
                                      "</ComplNfse></Consultarnfserpsresposta></R>",
       {"X203"}, ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    C->NotasFiscais().Clear();
    Novo();
    RespondeCorpo(Caso.Corpo);
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    // Limpa comes before the RPS fields are filled; called after them, it could wipe the input of
    // the query.
    R.Limpa();
    R.NumeroRps = "123";
    R.SerieRps = "A";
    R.TipoRps = "1";
    Provedor().ConsultaNFSeporRps();
    EXPECT_EQ(Codigos(R), Caso.Erros);
    EXPECT_EQ(R.NumeroNota, Caso.Numero);
    // The identification is compared only when a note is expected; the X203 row has none.
    if (*Caso.Numero) {
      EXPECT_EQ(R.IdNota, "n77");
      EXPECT_EQ(R.CodigoVerificacao, "CV7");
    }
  }
}

// The NFS-e query's notes inside "Consultarnfseresposta".
TEST_F(FISSLex, ConsultaNFSe) {
  // "duas notas" lists the same note 77 twice, once under each element name, and a single note
  // must result.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Erros;
    size_t Notas;
  } Casos[] = {
      {"duas notas", "<R><Consultarnfseresposta><ListaNfse><CompNfse>" + Nfse77 +
                         "</CompNfse><ComplNfse>" + Nfse77 + "</ComplNfse></ListaNfse>"
                         "</Consultarnfseresposta></R>",
       {}, 1},
      {"sem lista", "<R><Consultarnfseresposta/></R>", {"X202"}, 0},
      {"sem envoltorio", "<R/>", {"X999"}, 0},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // The first case leaves one note behind while the next two expect none, so the order of the
    // rows makes this clearing necessary.
    C->NotasFiscais().Clear();
    Novo();
    RespondeCorpo(Caso.Corpo);
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.InfConsultaNFSe().NumeroIniNFSe = "77";
    Provedor().ConsultaNFSe();
    EXPECT_EQ(Codigos(R), Caso.Erros);
    EXPECT_EQ(C->NotasFiscais().Count(), Caso.Notas);
  }
}

TEST_F(FISSLex, OutrasInformacoes) {
  Municipio("FISSLex", "1.00");
  TNotaFiscal& Nota = NovaNota();
  // The name is searched without "<", so an empty or self-closed element would fail too: with no
  // text the element must be absent altogether.
  EXPECT_EQ(Rps(Nota.NFSe).find("OutrasInformacoes"), std::string::npos);
  Nota.NFSe.OutrasInformacoes = "Obra 7";
  EXPECT_NE(Rps(Nota.NFSe).find("<OutrasInformacoes>Obra 7</OutrasInformacoes>"),
            std::string::npos);
}

}  // namespace TesteFISSLex
}  // namespace
