/*
 * Runs the ISSDSF provider end to end against a test server: it builds requests, sends them over
 * SOAP and reads the answers into the response objects and the notes. Each test queues answers
 * with Responde, starts an operation through C or Provedor(), then checks the response, the XML
 * that was sent and the requests returned by Recebidas. The response objects belong to the
 * component and carry both inputs and results, so tests that fill one themselves call Limpa first.
 * The last test swaps in a new component to look at the built-in city table.
 */
#include <string>

#include <gtest/gtest.h>

#include "fiscal/core/DFeException.h"
#include "nfse/providers/ISSDSF/ISSDSF.h"
#include "nfse/tables/TextoXml.h"
#include "tests/nfse/providers/AmbienteISSDSF.h"

using namespace NFSe;

namespace {
namespace TesteISSDSF {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/ISSDSF/";

// Compared character by character with the start of the sent XML, so attribute order and single
// spaces matter here.
const std::string Preambulo =
    "<ns1:ReqEnvioLoteRPS xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\" "
    "xmlns:tipos=\"http://localhost:8080/WsNFe2/tp\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://localhost:8080/WsNFe2/lote "
    "http://localhost:8080/WsNFe2/xsd/ReqEnvioLoteRPS.xsd\">";

// An accepted sending: lot 9001, with note 555 and code XYZ issued for RPS 42. Several tests queue
// it where just the request matters.
const std::string EnvioAceito =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<ns1:RetornoEnvioLoteRPS xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\">"
    "<Cabecalho><Sucesso>true</Sucesso><NumeroLote>9001</NumeroLote></Cabecalho>"
    "<ChavesNFSeRPS><ChaveNFSeRPS><ChaveNFe><NumeroNFe>555</NumeroNFe>"
    "<CodigoVerificacao>XYZ</CodigoVerificacao></ChaveNFe><ChaveRPS><SerieRPS>NF</SerieRPS>"
    "<NumeroRPS>42</NumeroRPS></ChaveRPS></ChaveNFSeRPS></ChavesNFSeRPS>"
    "</ns1:RetornoEnvioLoteRPS>";

// The text less its XML declaration and its signature.
std::string SemAssinatura(std::string Xml) {
  Xml = RemoveEspacosEntreTags(Xml);
  if (Xml.starts_with("<?xml")) Xml.erase(0, Xml.find("?>") + 2);
  const size_t Inicio = Xml.find("<Signature");
  const size_t Fim = Xml.find("</Signature>");
  // Twelve is the length of the closing Signature tag, so the cut includes it. When either tag is
  // absent nothing is cut.
  if (Inicio != std::string::npos && Fim != std::string::npos)
    Xml.erase(Inicio, Fim + 12 - Inicio);
  return Xml;
}

class ProvedorISSDSF : public AmbienteISSDSF {
protected:
  // Sends the notes already in C, so they and the server's answer must be in place before the
  // call. The returned reference is to the component's own response, which the next sending
  // reuses; read it before sending again.
  TNFSeEmiteResponse& Emite(TModoEnvioNFSe Modo = TModoEnvioNFSe::envAutomatico) {
    C->Emite("1", Modo, false);
    return C->WebService().Emite;
  }
  static TArvoreXml Cabecalho(const std::string& Xml) {
    TArvoreXml Doc = TArvoreXml::Le(Xml);
    // Parses the header's own XML again, so that Cabecalho becomes the root of the returned tree
    // and Campo can find its fields as direct children.
    return TArvoreXml::Le(Doc.Raiz().Filho("Cabecalho").XmlExterno());
  }
  static std::string Campo(const TArvoreXml& Doc, const char* Nome) {
    return Doc.Raiz().Filho(Nome).Texto();
  }
};

TEST_F(ProvedorISSDSF, LoteComDatasETotais) {
  // The total is written without decimals when it is whole and with two otherwise: 1000 + 500
  // gives 1500, and 1000 + 500.5 gives 1500.50.
  const struct {
    double Primeiro, Segundo;
    const char* Total;
  } Casos[] = {{1000, 500, "1500"}, {1000, 500.5, "1500.50"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Total);
    C->NotasFiscais().Clear();
    Responde("/campinas", Envelope("enviarSincrono", EnvioAceito));
    // The later note is added first on purpose. The lot's first and last dates have to be the
    // earliest and latest of the notes, not those of the first and last in the list.
    TNotaFiscal& Depois = NovaNota("43", EncodeDate(2024, 5, 3));
    TNotaFiscal& Antes = NovaNota("42", EncodeDate(2024, 5, 2));
    // The first pair spells out the type and the second converts to it. The notes travel as
    // pointers, so the items are added to the notes in the list and not to copies.
    for (auto [Nota, Valor] : {std::pair{&Depois, Caso.Primeiro}, {&Antes, Caso.Segundo}}) {
      TItemServicoCollectionItem& Item = Nota->NFSe.Servico.ItemServico.AdicionaItem();
      Item.Descricao = "Servico";
      Item.Quantidade = 1;
      Item.ValorUnitario = Valor;
      Item.ValorTotal = Valor;
    }
    const TNFSeEmiteResponse& R = Emite();
    // The message after << is evaluated just when the check fails, so PegaItem(0) is never asked
    // of an empty list.
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    const TArvoreXml Cab = Cabecalho(R.XmlEnvio);
    EXPECT_EQ(Campo(Cab, "dtInicio"), "2024-05-02");
    EXPECT_EQ(Campo(Cab, "dtFim"), "2024-05-03");
    EXPECT_EQ(Campo(Cab, "QtdRPS"), "2");
    EXPECT_EQ(Campo(Cab, "ValorTotalServicos"), Caso.Total);
    EXPECT_EQ(Campo(Cab, "ValorTotalDeducoes"), "0");
  }
}

TEST_F(ProvedorISSDSF, LoteIgualAoArquivoEAssinaturaConfere) {
  Responde("/campinas", Envelope("enviarSincrono", EnvioAceito));
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The second form allows for an XML declaration in front of the root element.
  EXPECT_TRUE(R.XmlEnvio.starts_with(Preambulo) ||
              R.XmlEnvio.find(">" + Preambulo) != std::string::npos)
      << R.XmlEnvio.substr(0, 400);
  // The two files are joined before whitespace is removed, so the gap between them goes too. The
  // RPS file is the one used by the layout test, which keeps a single RPS and an RPS inside a lot
  // the same.
  EXPECT_EQ(SemAssinatura(R.XmlEnvio),
            RemoveEspacosEntreTags(LeArquivo(Fixtures + "lote-42-inicio.xml") +
                                   LeArquivo(Fixtures + "rps-42.xml")) +
                "</Lote></ns1:ReqEnvioLoteRPS>");

  const fs::path Assinado = Pasta / "lote-assinado.xml";
  // The XML is saved as it was sent, signature and all, since the signature covers the exact
  // content.
  GravaArquivo(Assinado, R.XmlEnvio);
  std::string Saida;
  // An independent program checks the signature; it must be installed at this path. The --id-attr
  // option declares Id on Lote as an identifier, which lets xmlsec1 resolve the signature's
  // reference to that element. Exit code 0 means that it verified.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "Lote",
                             "--trusted-pem", CertificadosTeste().CA().string(),
                             Assinado.string()},
                            &Saida),
            0)
      << Saida;

  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  const std::string& Corpo = Enviadas[0].Corpo;
  // The body has to carry exactly the XML verified above, inside CDATA and without a second
  // escaping.
  EXPECT_NE(Corpo.find("<dsf:enviarSincrono><mensagemXml><![CDATA[" + R.XmlEnvio +
                       "]]></mensagemXml></dsf:enviarSincrono>"),
            std::string::npos)
      << Corpo;
  EXPECT_NE(Corpo.find("xmlns:dsf=\"" + NameSpaceCampinas + "\""), std::string::npos) << Corpo;
  EXPECT_TRUE(R.Sucesso);
  // The protocol is the lot number given by the server in its header, not the lot number 1 passed
  // to Emite.
  EXPECT_EQ(R.Protocolo, "9001");
  EXPECT_EQ(R.NumeroNota, "555");
  EXPECT_EQ(R.CodigoVerificacao, "XYZ");
  EXPECT_EQ(R.NumeroRps, "42");
  // Sending also leaves the hash of the signature text on the note itself.
  EXPECT_FALSE(C->NotasFiscais().PegaItem(0).NFSe.Assinatura.empty());
}

TEST_F(ProvedorISSDSF, CadaModoUsaSuaOperacao) {
  // The closing bracket is part of each name, so the search for enviar does not match
  // enviarSincrono.
  const struct {
    TModoEnvioNFSe Modo;
    const char* Elemento;
  } Casos[] = {{TModoEnvioNFSe::envLoteAssincrono, "<dsf:enviar>"},
               {TModoEnvioNFSe::envTesteEnvio, "<dsf:testeEnviar>"},
               {TModoEnvioNFSe::envAutomatico, "<dsf:enviarSincrono>"}};
  Responde("/campinas", Envelope("enviar", EnvioAceito));
  NovaNota();
  for (size_t I = 0; I < std::size(Casos); ++I) {
    SCOPED_TRACE(Casos[I].Elemento);
    Emite(Casos[I].Modo);
    const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
    ASSERT_EQ(Enviadas.size(), I + 1);
    EXPECT_NE(Enviadas[I].Corpo.find(Casos[I].Elemento), std::string::npos);
    EXPECT_EQ(Enviadas[I].SoapAction, "");
  }
}

TEST_F(ProvedorISSDSF, CinquentaEUmaNotasNaoSaem) {
  // One more than the limit of 50. The whole sending is refused with a single error, before
  // anything reaches the server.
  for (int I = 1; I <= 51; ++I) NovaNota(std::to_string(I));
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X003");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao,
            "Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51");
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(ProvedorISSDSF, MensagensDaRespostaDoEnvio) {
  // An error outweighs a header that says true, and a lone alert also leaves Sucesso false. An
  // error without inner elements gives its own text as description. An error tied to an RPS names
  // it in Correcao, as in RPS 42.
  const struct {
    const char* Caso;
    const char* Corpo;
    size_t Erros, Alertas;
    const char* Descricao;
    const char* Correcao;
  } Casos[] = {
      {"erro com sucesso no cabecalho",
       "<Cabecalho><Sucesso>true</Sucesso></Cabecalho><Erros><Erro><Codigo>10</Codigo>"
       "<Descricao>Falhou</Descricao></Erro></Erros>",
       1, 0, "Falhou", ""},
      {"so alerta",
       "<Cabecalho><Sucesso>true</Sucesso></Cabecalho><Alertas><Alerta><Codigo>20</Codigo>"
       "<Descricao>Cuidado</Descricao></Alerta></Alertas>",
       0, 1, "Cuidado", ""},
      {"erro sem descricao", "<Cabecalho/><Erros><Erro>Sem descricao</Erro></Erros>", 1, 0,
       "Sem descricao", ""},
      {"erro de um rps",
       "<Cabecalho/><Erros><Erro><Codigo>30</Codigo><Descricao>Rps ruim</Descricao>"
       "<ChaveRPS><NumeroRPS>42</NumeroRPS></ChaveRPS></Erro></Erros>",
       1, 0, "Rps ruim", "RPS 42"},
  };
  NovaNota();
  // All answers are queued first and handed out in order, so the sendings below must follow the
  // same order as the table.
  for (const auto& Caso : Casos)
    Responde("/campinas",
             Envelope("enviarSincrono", std::string("<RetornoEnvioLoteRPS>") + Caso.Corpo +
                                            "</RetornoEnvioLoteRPS>"));
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    const TNFSeEmiteResponse& R = Emite();
    EXPECT_FALSE(R.Sucesso);
    ASSERT_EQ(R.Erros.Count(), Caso.Erros);
    ASSERT_EQ(R.Alertas.Count(), Caso.Alertas);
    const TNFSeEventoCollectionItem& M = Caso.Erros ? R.Erros.PegaItem(0) : R.Alertas.PegaItem(0);
    EXPECT_EQ(M.Descricao, Caso.Descricao);
    EXPECT_EQ(M.Correcao, Caso.Correcao);
  }
}

TEST_F(ProvedorISSDSF, ConsultaDeLote) {
  Responde("/campinas",
           Envelope("consultarLote",
                    "<RetornoConsultaLote><Cabecalho><NumeroLote>9001</NumeroLote>"
                    "<DataEnvioLote>2024-05-02T10:00:00</DataEnvioLote></Cabecalho><ListaNFSe>"
                    "<ConsultaNFSe><NumeroNFe>555</NumeroNFe><CodigoVerificacao>XYZ"
                    "</CodigoVerificacao><NumeroRPS>42</NumeroRPS><SerieRPS>NF</SerieRPS>"
                    "<URLNotaFiscal>https://n.teste/?a=1&amp;amp;b=2</URLNotaFiscal>"
                    "</ConsultaNFSe></ListaNFSe></RetornoConsultaLote>"));
  // The lot number is required: without it the query stops with X111, even when a protocol is
  // present. The number inside the XML is the protocol. The server's single answer serves both
  // queries that are sent.
  const struct {
    const char* Lote;
    const char* Protocolo;
    const char* Erro;  // empty: sent
  } Casos[] = {{"1", "", ""}, {"1", "9001", ""}, {"", "9001", "X111"}};
  size_t Enviadas = 0;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Lote) + "/" + Caso.Protocolo);
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    // Clearing comes before the inputs are set, because they live in the same object as the
    // results of the previous row.
    R.Limpa();
    R.NumeroLote = Caso.Lote;
    R.Protocolo = Caso.Protocolo;
    Provedor().ConsultaLoteRps();
    if (*Caso.Erro) {
      ASSERT_EQ(R.Erros.Count(), 1u);
      EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Erro);
      EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Número do Lote não informado.");
      EXPECT_TRUE(R.XmlEnvio.empty());
      // The count of requests must not have moved, which proves that the refusal happened before
      // sending.
      EXPECT_EQ(Recebidas().size(), Enviadas);
      continue;
    }
    ++Enviadas;
    EXPECT_NE(R.XmlEnvio.find(std::string("<NumeroLote>") + Caso.Protocolo + "</NumeroLote>"),
              std::string::npos)
        << R.XmlEnvio;
    // This query goes out unsigned, unlike the lot and the cancellation.
    EXPECT_EQ(R.XmlEnvio.find("<Signature"), std::string::npos);
    EXPECT_NE(Recebidas().back().Corpo.find("<dsf:consultarLote>"), std::string::npos);
    EXPECT_TRUE(R.Sucesso);
    ASSERT_EQ(R.Resumos.Count(), 1u);
    EXPECT_EQ(R.Resumos.PegaItem(0).NumeroNota, "555");
    EXPECT_EQ(R.Resumos.PegaItem(0).SerieRps, "NF");
    // The answer escapes the ampersand twice, and the link must come out with a plain one.
    EXPECT_EQ(R.Resumos.PegaItem(0).Link, "https://n.teste/?a=1&b=2");
    // In the first row the protocol was empty before the call, so this value comes from the header
    // of the answer.
    EXPECT_EQ(R.Protocolo, "9001");
  }
}

TEST_F(ProvedorISSDSF, CancelamentoCarregaANotaDoRpsOuUmaNova) {
  TNotaFiscal& Existente = NovaNota("7");
  // The counts build up over the rows. RPS 7 is already in the list, so its note is updated and
  // the count stays at 1; RPS 8 is not, so a note is added for it.
  const struct {
    const char* Nota;
    size_t Notas;
  } Casos[] = {
      {"<Nota><NumeroRPS>7</NumeroRPS><MotCancelamento>Duplicada</MotCancelamento></Nota>", 1},
      {"<Nota><NumeroRPS>8</NumeroRPS><MotCancelamento>Outra</MotCancelamento></Nota>", 2},
  };
  for (const auto& Caso : Casos)
    Responde("/campinas",
             Envelope("cancelar", std::string("<RetornoCancelamentoNFSe><Cabecalho/>"
                                              "<NotasCanceladas>") +
                                      Caso.Nota + "</NotasCanceladas></RetornoCancelamentoNFSe>"));
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nota);
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.Limpa();
    R.InfCancelamento().NumeroNFSe = "555";
    R.InfCancelamento().CodigoVerificacao = "XYZ";
    R.InfCancelamento().MotivoCancelamento = "Duplicada";
    Provedor().CancelaNFSe();
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_TRUE(R.Sucesso);
    EXPECT_NE(R.XmlEnvio.find("<Signature"), std::string::npos);
    EXPECT_NE(R.XmlEnvio.find("<MotivoCancelamento>Duplicada</MotivoCancelamento>"),
              std::string::npos);
    EXPECT_EQ(C->NotasFiscais().Count(), Caso.Notas);
  }
  // Existente was obtained before the second note was added, so this relies on the list keeping
  // its notes in place.
  EXPECT_EQ(Existente.NFSe.MotivoCancelamento, "Duplicada");
  // The request gave Duplicada as the reason, so Outra can only have come from the answer.
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.MotivoCancelamento, "Outra");
}

TEST_F(ProvedorISSDSF, SequenciaDeRps) {
  // The second answer breaks off with its elements still open. It has to end as error X999 with a
  // last number of 0, not as an exception.
  const struct {
    const char* Caso;
    std::string Resposta;
    bool Sucesso;
    const char* Erro;
    int32_t Ultimo;
  } Casos[] = {
      {"lida",
       Envelope("consultarSequencialRps",
                "<RetornoConsultaSeqRps><Cabecalho><CodCid>6291</CodCid><IMPrestador>123456"
                "</IMPrestador><CPFCNPJRemetente>12345678000195</CPFCNPJRemetente>"
                "<NroUltimoRps>57</NroUltimoRps></Cabecalho></RetornoConsultaSeqRps>"),
       true, "", 57},
      {"ilegivel", Envelope("consultarSequencialRps", "<RetornoConsultaSeqRps><Cabecalho>"),
       false, "X999", 0},
  };
  for (const auto& Caso : Casos) Responde("/campinas", Caso.Resposta);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    TNFSeConsultarSeqRpsResponse& R = C->WebService().ConsultarSeqRps;
    R.Limpa();
    Provedor().ConsultaSeqRps();
    // The registration goes out with its punctuation, although the answer above has it as plain
    // digits.
    EXPECT_NE(R.XmlEnvio.find("<IMPrestador>12.345-6</IMPrestador>"), std::string::npos);
    EXPECT_NE(Recebidas().back().Corpo.find("<dsf:consultarSequencialRps>"), std::string::npos);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    EXPECT_EQ(R.NroUltimoRps, Caso.Ultimo);
    if (*Caso.Erro) {
      ASSERT_GE(R.Erros.Count(), 1u);
      // Takes the last error, as other errors may come before it.
      EXPECT_EQ(R.Erros.PegaItem(R.Erros.Count() - 1).Codigo, Caso.Erro);
    } else {
      EXPECT_EQ(R.CodCid, "6291");
    }
  }
}

TEST_F(ProvedorISSDSF, ConsultaPorPeriodoDesescapaUmaVez) {
  // The ampersand in the item is escaped once. Unescaping the text before parsing it would leave a
  // bare ampersand, which is not well-formed XML.
  Responde("/campinas",
           Envelope("consultarNota",
                    "<RetornoConsultaNotas><Cabecalho/><Notas><Nota><ChaveNFe><NumeroNFe>555"
                    "</NumeroNFe></ChaveNFe><ChaveRPS><NumeroRPS>42</NumeroRPS></ChaveRPS>"
                    "<NumeroNota>555</NumeroNota><CodigoAtividade>620150100</CodigoAtividade>"
                    "<Itens><Item><DiscriminacaoServico>A &amp; B</DiscriminacaoServico>"
                    "<ValorTotal>10.00</ValorTotal></Item></Itens></Nota></Notas>"
                    "</RetornoConsultaNotas>"));
  TNotaFiscal& Nota = NovaNota();
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  R.Limpa();
  R.InfConsultaNFSe().DataInicial = EncodeDate(2024, 5, 1);
  R.InfConsultaNFSe().DataFinal = EncodeDate(2024, 5, 31);
  Provedor().ConsultaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_NE(R.XmlEnvio.find("<dtInicio>2024-05-01</dtInicio><dtFim>2024-05-31</dtFim>"),
            std::string::npos);
  // The answer refers to RPS 42, which is already in the list, so that note is filled in and none
  // is added.
  EXPECT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(Nota.NFSe.Numero, "555");
  ASSERT_EQ(Nota.NFSe.Servico.ItemServico.Count(), 1u);
  EXPECT_EQ(Nota.NFSe.Servico.ItemServico.PegaItem(0).Descricao, "A & B");
}

TEST_F(ProvedorISSDSF, NadaSalvoGuardaASenhaDoCertificado) {
  // Saving has to be on before the first operation, otherwise there would be few files to search.
  C->Configuracoes().Geral().Salvar = true;
  Responde("/campinas", Envelope("enviarSincrono", EnvioAceito));
  NovaNota();
  ASSERT_EQ(Emite().Erros.Count(), 0u);
  TNFSeConsultarSeqRpsResponse& R = C->WebService().ConsultarSeqRps;
  R.Limpa();
  Provedor().ConsultaSeqRps();
  size_t Arquivos = 0;
  // Goes through every regular file under the test folder, whatever its name or type, so newly
  // introduced files are covered as well.
  for (const auto& Entrada : fs::recursive_directory_iterator(Pasta)) {
    if (!Entrada.is_regular_file()) continue;
    ++Arquivos;
    EXPECT_EQ(LeArquivo(Entrada.path()).find(TCertificadosTeste::Senha), std::string::npos)
        << Entrada.path();
  }
  // Requires at least nine files, so the test cannot pass just because nothing was saved.
  EXPECT_GT(Arquivos, 8u);
  for (const std::string& Linha : Log)
    EXPECT_EQ(Linha.find(TCertificadosTeste::Senha), std::string::npos) << Linha;
}

// The built-in table names these cities' provider and version but no
// address: each is refused when loaded, naming the key an installation sets.
TEST_F(ProvedorISSDSF, CidadesDaTabelaInterna) {
  // Replaces the fixture's component, so that settings made on the old one do not supply what the
  // table lacks.
  C = std::make_unique<TVEZuNFSeX>(&Registro);
  C->Configuracoes().ArquivoChave = (Pasta / "chave").string();
  const struct {
    int Cidade;
    TnfseProvedor Provedor;
    TVersaoNFSe Versao;
  } Casos[] = {{2111300, TnfseProvedor::proISSDSF, TVersaoNFSe::ve101},
               {2211001, TnfseProvedor::proISSDSF, TVersaoNFSe::ve100},
               {3170206, TnfseProvedor::proISSDSF, TVersaoNFSe::ve100},
               {3303500, TnfseProvedor::proISSDSF, TVersaoNFSe::ve100},
               {3509502, TnfseProvedor::proISSDSF, TVersaoNFSe::ve100},
               {5002704, TnfseProvedor::proISSDSF, TVersaoNFSe::ve100},
               {1501402, TnfseProvedor::proSiat, TVersaoNFSe::ve100}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Cidade);
    try {
      Cidade(Caso.Cidade);
      // Reached just when no exception was thrown. ADD_FAILURE records the failure and lets the
      // remaining cities run.
      ADD_FAILURE() << "carregada sem endereços";
    } catch (const EVEZuDFeException& E) {
      EXPECT_NE(std::string(E.what()).find("Informe a chave "), std::string::npos) << E.what();
    }
    // The refusal leaves no provider loaded, yet the provider name and version from the table are
    // already in the configuration.
    EXPECT_EQ(C->Provider(), nullptr);
    EXPECT_EQ(C->Configuracoes().Geral().Provedor, Caso.Provedor);
    EXPECT_EQ(C->Configuracoes().Geral().Versao, Caso.Versao);
  }
}

}  // namespace TesteISSDSF
}  // namespace
