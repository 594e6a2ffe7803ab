/*
 * Runs the ABRASF v2 provider from note to message and back, against cities whose settings differ
 * in layout version. Some tests stop at the batch message and check its text, schema and
 * signature; the others send it through the component to a local fake server and check what comes
 * back. Both routes leave their result in a response object held by the component, so a second run
 * replaces what the first one left. A test selects its city before generating or sending, because
 * that choice decides the provider and its settings. Schema checks yield an empty string for a
 * valid document and error text otherwise.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/AssinaturaXml.h"
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

using namespace NFSe;

namespace {
namespace TesteEmissaoABRASFv2 {

// Spliced into the expected openings and the canned answers. Being a std::string, it lets the
// literals on either side be joined with +.
const std::string NS = "http://www.abrasf.org.br/nfse.xsd";

class EmissaoABRASFv2 : public ComponenteABRASF {
protected:
  // The batch of the city's notes in the mode, built as it would be sent.
  const TNFSeEmiteResponse& GeraLote(TModoEnvioNFSe Modo) {
    // Returned by reference to the component's own object, so the next call overwrites it. Copy
    // XmlEnvio out when two batches have to be compared. A city must already be selected, since
    // the batch is built by the selected provider.
    TNFSeEmiteResponse& R = C->WebService().GerarLote;
    R.ModoEnvio = Modo;
    R.NumeroLote = "1";
    C->ProvedorSelecionado().GeraLote();
    return R;
  }
};

// Crosses three versions with three sending modes, nine messages in all, each checked for its
// opening and against the schema of its own version.
TEST_F(EmissaoABRASFv2, MensagensValidamNoEsquemaDaVersao) {
  const struct {
    int Cidade;
    TVersaoNFSe Versao;
  } Versoes[] = {{CidadeA201, TVersaoNFSe::ve201},
                 {CidadeA202, TVersaoNFSe::ve202},
                 {CidadeA203, TVersaoNFSe::ve203}};
  const struct {
    TModoEnvioNFSe Modo;
    // Only a prefix is pinned. The asynchronous row goes as far as the batch's Id and versao
    // attributes, while the synchronous one stops at the LoteRps name and leaves its attributes to
    // the schema check.
    std::string Inicio;
  } Modos[] = {
      {TModoEnvioNFSe::envLoteAssincrono,
       "<EnviarLoteRpsEnvio xmlns=\"" + NS + "\"><LoteRps Id=\"Lote_1\" versao=\"2.00\">"},
      {TModoEnvioNFSe::envLoteSincrono,
       "<EnviarLoteRpsSincronoEnvio xmlns=\"" + NS + "\"><LoteRps"},
      {TModoEnvioNFSe::envGerarNFSe,
       "<GerarNfseEnvio xmlns=\"" + NS + "\"><Rps><InfDeclaracaoPrestacaoServico"},
  };
  for (const auto& V : Versoes) {
    for (const auto& M : Modos) {
      SCOPED_TRACE(std::to_string(V.Cidade) + " " + M.Inicio);
      // The component lives through all nine passes, so without this each batch would also carry
      // the notes of the earlier ones.
      C->NotasFiscais().Clear();
      Cidade(V.Cidade);
      NovaNota();
      const TNFSeEmiteResponse& R = GeraLote(M.Modo);
      // Stops here when generation failed, as the message checks below would then only add noise.
      // The count guards PegaItem(0) against an empty list.
      ASSERT_EQ(Codigos(R.Erros), std::vector<std::string>())
          << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
      // rfind with position 0 can match only at the very start, so this is a "starts with" test: 0
      // on a match, npos otherwise.
      EXPECT_EQ(R.XmlEnvio.rfind(M.Inicio, 0), 0u) << R.XmlEnvio;
      EXPECT_EQ(ErrosDeEsquema(R.XmlEnvio, V.Versao), "") << R.XmlEnvio;
    }
  }
}

// Builds one note under two cities and shows that the layout follows the city's profile: the first
// gives a valid 2.04 batch, the second a batch that fits 2.02 and not 2.04.
TEST_F(EmissaoABRASFv2, PerfisDoMesmoLayoutEmVersoesDiferentes) {
  Cidade(CidadeB204);
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Valores.ValorTotalTributos = 12.5;
  // Copied, not referenced, because the second GeraLote below writes to the same response.
  const std::string Lote204 = GeraLote(TModoEnvioNFSe::envLoteAssincrono).XmlEnvio;
  ASSERT_EQ(Codigos(C->WebService().GerarLote.Erros), std::vector<std::string>());
  EXPECT_EQ(ErrosDeEsquema(Lote204, TVersaoNFSe::ve204), "") << Lote204;
  // Fragments that tell this layout apart: the provider's CNPJ wrapped in CpfCnpj, the tax total
  // set above as 12.5 and written with two decimals as 12.50, the TomadorServico group, and Uf
  // placed between the city code and the Cep.
  for (const char* Trecho :
       {"<NumeroLote>1</NumeroLote><Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
        "<InscricaoMunicipal>12345</InscricaoMunicipal></Prestador><QuantidadeRps>1",
        "<ValTotTributos>12.50</ValTotTributos>", "<TomadorServico><IdentificacaoTomador>",
        "<Bairro>Centro</Bairro><CodigoMunicipio>3550308</CodigoMunicipio><Uf>SP</Uf><Cep>"})
    EXPECT_NE(Lote204.find(Trecho), std::string::npos) << Trecho;

  // The same note through the family's defaults is a 2.02 batch.
  Cidade(CidadeA204).PegaConfigSchemas().Validar = false;
  // No note was added or cleared since the first batch, so any difference comes from the city.
  // Validation is off for this provider because its message is expected to fail the 2.04 schema.
  const std::string LoteA = GeraLote(TModoEnvioNFSe::envLoteAssincrono).XmlEnvio;
  // The failing check gives the next one its value: it proves that the two schemas can tell these
  // layouts apart.
  EXPECT_NE(ErrosDeEsquema(LoteA, TVersaoNFSe::ve204), "");
  EXPECT_EQ(ErrosDeEsquema(LoteA, TVersaoNFSe::ve202), "") << LoteA;
}

TEST_F(EmissaoABRASFv2, RpsAssinadoNoLote) {
  // Cidade returns the selected provider, so the signing option is set on the very object that
  // will build the batch.
  Cidade(CidadeA202).PegaConfigAssinar().Rps = true;
  NovaNota();
  const TNFSeEmiteResponse& R = GeraLote(TModoEnvioNFSe::envLoteAssincrono);
  ASSERT_EQ(Codigos(R.Erros), std::vector<std::string>());
  // Checked first so that the schema and signature checks below run on a message that does hold a
  // signature.
  ASSERT_NE(R.XmlEnvio.find("<Signature"), std::string::npos);
  EXPECT_EQ(ErrosDeEsquema(R.XmlEnvio, TVersaoNFSe::ve202), "");
  std::string Motivo;
  // The message after << is evaluated only once the check has failed, so Motivo is read after the
  // call that receives it.
  EXPECT_TRUE(VerificaAssinaturaXml(R.XmlEnvio, "Id", Motivo)) << Motivo;
}

// Escaping once turns & into &amp; and < into &lt;. A second pass would escape the new ampersands
// too, giving &amp;amp; and &amp;lt;, which the two negative searches rule out.
TEST_F(EmissaoABRASFv2, DiscriminacaoEscapadaUmaVez) {
  Cidade(CidadeA202);
  NovaNota().NFSe.Servico.Discriminacao = "Serviço & peças <mão de obra>";
  const TNFSeEmiteResponse& R = GeraLote(TModoEnvioNFSe::envLoteSincrono);
  ASSERT_EQ(Codigos(R.Erros), std::vector<std::string>());
  // The searched pieces end just before the accented letters of "peças" and "mão", so the result
  // does not depend on how those letters are written in the message.
  EXPECT_NE(R.XmlEnvio.find(" &amp; pe"), std::string::npos) << R.XmlEnvio;
  EXPECT_NE(R.XmlEnvio.find("&lt;m"), std::string::npos);
  EXPECT_EQ(R.XmlEnvio.find("&amp;amp;"), std::string::npos);
  EXPECT_EQ(R.XmlEnvio.find("&amp;lt;"), std::string::npos);
  EXPECT_EQ(ErrosDeEsquema(R.XmlEnvio, TVersaoNFSe::ve202), "");
}

// Each row describes a send and the answer the fake server gives. The loop below prepares the city
// and notes, sends, then compares error codes, alerts, success and the number of requests that
// went out.
TEST_F(EmissaoABRASFv2, EnvioERespostas) {
  const std::string Mensagem =
      "<ListaMensagemRetorno><MensagemRetorno><Codigo>E10</Codigo><Mensagem>RPS já informado"
      "</Mensagem><Correcao>Use outro número</Correcao></MensagemRetorno></ListaMensagemRetorno>";
  const struct {
    // Also a key: the loop compares four of these names to choose the answer, the saving of files
    // or the way of replying. Renaming such a row means changing the comparison as well.
    const char* Nome;
    TModoEnvioNFSe Modo;
    int Notas;
    // Rows whose answer contains notes made by CompNfse, other than the minimal one, get it in the
    // loop, which replaces this value.
    std::string Resposta;  // the answer inside the SOAP body
    bool Valida;           // the answer validates against the version's schema
    // Applied to the provider just selected, before notes are created. Null keeps the city's
    // settings.
    std::function<void(TVEZuNFSeXProvider&)> Ajusta;
    // Order counts. In the first row E10 comes from the answer, and X202 follows because the
    // answer brought no note.
    std::vector<std::string> Erros, Alertas;
    // Alerts alone do not spoil success: code AL000B contains L000, so it lands in Alertas and the
    // row still expects true. The E5 message beside it has no text and appears in neither list.
    bool Sucesso;
    // Extra checks, run last for the row, while the component still holds that row's response and
    // notes.
    std::function<void()> Confere;
  } Casos[] = {
      {"síncrono só com mensagem", TModoEnvioNFSe::envLoteSincrono, 1,
       "<EnviarLoteRpsSincronoResposta xmlns=\"" + NS + "\">" + Mensagem +
           "</EnviarLoteRpsSincronoResposta>",
       true, nullptr, {"E10", "X202"}, {}, false, nullptr},
      {"assíncrono com protocolo", TModoEnvioNFSe::envLoteAssincrono, 1,
       "<EnviarLoteRpsResposta xmlns=\"" + NS + "\"><NumeroLote>1</NumeroLote><DataRecebimento>"
       "2024-03-15T10:30:00</DataRecebimento><Protocolo>PROT77</Protocolo>"
       "</EnviarLoteRpsResposta>",
       true, nullptr, {}, {}, true,
       [this] {
         // A protocol only acknowledges the batch: the note stays in the list, alone, and is not
         // marked as received.
         const TNFSeEmiteResponse& R = C->WebService().Emite;
         EXPECT_EQ(R.Protocolo, "PROT77");
         EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", R.Data), "2024-03-15 10:30:00");
         EXPECT_FALSE(C->NotasFiscais().PegaItem(0).NFSeRecebida);
         EXPECT_EQ(C->NotasFiscais().Count(), 1u);
       }},
      {"L000 é alerta e mensagem vazia é ignorada", TModoEnvioNFSe::envLoteAssincrono, 1,
       "<EnviarLoteRpsResposta xmlns=\"" + NS + "\"><ListaMensagemRetorno><MensagemRetorno>"
       "<Codigo>AL000B</Codigo><Mensagem>Aviso</Mensagem></MensagemRetorno><MensagemRetorno>"
       "<Codigo>E5</Codigo><Mensagem></Mensagem></MensagemRetorno></ListaMensagemRetorno>"
       "</EnviarLoteRpsResposta>",
       false, nullptr, {}, {"AL000B"}, true, nullptr},
      {"lista de alertas", TModoEnvioNFSe::envLoteSincrono, 1, "", true, nullptr, {}, {"A1"},
       true, nullptr},
      {"51 notas", TModoEnvioNFSe::envLoteAssincrono, 51, "<nada/>", false, nullptr, {"X003"},
       {}, false,
       [this] {
         // One note above the limit of 50. The refusal comes before the message is built, so
         // XmlEnvio must be empty, with nothing left over from an earlier row.
         const TNFSeEmiteResponse& R = C->WebService().Emite;
         EXPECT_EQ(
             R.Erros.PegaItem(0).Descricao,
             "Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51");
         EXPECT_EQ(R.XmlEnvio, "");
       }},
      {"unitário com duas notas", TModoEnvioNFSe::envGerarNFSe, 2, "<nada/>", false,
       [](TVEZuNFSeXProvider& P) { P.PegaConfigGeral().NumMaxRpsGerar = 1; }, {"X003"}, {},
       false, nullptr},
      {"unitário com uma nota", TModoEnvioNFSe::envGerarNFSe, 1, "", true,
       [](TVEZuNFSeXProvider& P) { P.PegaConfigGeral().NumMaxRpsGerar = 1; }, {}, {}, true,
       [this] {
         // With NumMaxRpsGerar at 1, one note passes where the previous row's two were refused
         // with X003. The number and verification code come from the returned note.
         const TNFSeEmiteResponse& R = C->WebService().Emite;
         EXPECT_EQ(R.XmlEnvio.rfind("<GerarNfseEnvio xmlns=\"" + NS +
                                        "\"><Rps><InfDeclaracaoPrestacaoServico",
                                    0),
                   0u);
         EXPECT_NE(Falso->Recebidas().back().Corpo.find("<nfse:GerarNfseRequest"),
                   std::string::npos);
         EXPECT_EQ(R.NumeroNota, "555");
         EXPECT_EQ(R.CodigoVerificacao, "ABC555");
       }},
      {"prefixo nfse", TModoEnvioNFSe::envLoteAssincrono, 1,
       "<EnviarLoteRpsResposta xmlns=\"" + NS + "\"><NumeroLote>1</NumeroLote><DataRecebimento>"
       "2024-03-15T10:30:00</DataRecebimento><Protocolo>P1</Protocolo></EnviarLoteRpsResposta>",
       true,
       [](TVEZuNFSeXProvider& P) {
         // The prefix changes each element name of the message, and validation is turned off along
         // with it.
         P.PegaConfigMsgDados().Prefixo = "nfse";
         P.PegaConfigSchemas().Validar = false;
       },
       {}, {}, true,
       [this] {
         const std::string& X = C->WebService().Emite.XmlEnvio;
         EXPECT_EQ(X.rfind("<nfse:EnviarLoteRpsEnvio xmlns:nfse=\"" + NS + "\"><nfse:LoteRps", 0),
                   0u)
             << X;
         // The first '>' closes the root's opening tag. Finding no xmlns after it means the
         // namespace is declared once, on the root, and not repeated on inner elements.
         EXPECT_EQ(X.find("xmlns", X.find('>')), std::string::npos) << X;
       }},
      {"NFS-e devolvidas", TModoEnvioNFSe::envLoteSincrono, 1, "", true,
       [](TVEZuNFSeXProvider&) {}, {}, {}, true,
       [this] {
         TNotasFiscais& Notas = C->NotasFiscais();
         // The answer holds RPS 123, which updates the note that was sent, and RPS 999, which
         // matches none and is appended. ASSERT leaves only this lambda, so the loop goes on to
         // the next row, but PegaItem(1) is not reached with a single note.
         ASSERT_EQ(Notas.Count(), 2u);
         const TNotaFiscal& Atualizada = Notas.PegaItem(0);
         EXPECT_TRUE(Atualizada.NFSeRecebida);
         EXPECT_EQ(Atualizada.NFSe.Numero, "555");
         // Holds because the loop turns saving on for this row. The summary below must point to
         // the same file.
         EXPECT_TRUE(std::filesystem::exists(Atualizada.NomeArq)) << Atualizada.NomeArq;
         EXPECT_EQ(Notas.PegaItem(1).NFSe.Numero, "556");
         EXPECT_EQ(Notas.PegaItem(1).NFSe.IdentificacaoRps.Numero, "999");
         const TNFSeEmiteResponse& R = C->WebService().Emite;
         ASSERT_EQ(R.Resumos.Count(), 2u);
         EXPECT_EQ(R.Resumos.PegaItem(0).NomeArq, Atualizada.NomeArq);
       }},
      {"nota mínima, sem a declaração", TModoEnvioNFSe::envGerarNFSe, 1,
       "<GerarNfseResposta xmlns=\"" + NS + "\"><ListaNfse><CompNfse><Nfse versao=\"2.02\">"
       "<InfNfse><Numero>555</Numero></InfNfse></Nfse></CompNfse></ListaNfse>"
       "</GerarNfseResposta>",
       false, nullptr, {"X203"}, {}, false, nullptr},
      {"resposta malformada", TModoEnvioNFSe::envLoteSincrono, 1, "Resposta sem XML", false,
       nullptr, {"X999"}, {}, false,
       nullptr},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    C->NotasFiscais().Clear();
    // Assigned on every pass, so saving is on for one row and off again for the next.
    C->Configuracoes().Geral().Salvar = std::string(Caso.Nome) == "NFS-e devolvidas";
    TVEZuNFSeXProvider& P = Cidade(CidadeA202);
    if (Caso.Ajusta) Caso.Ajusta(P);
    // Numbers run from 123, so 51 notes go up to 173. The first must stay 123, the RPS number that
    // the CompNfse answers refer to.
    for (int I = 0; I < Caso.Notas; ++I)
      NovaNota().NFSe.IdentificacaoRps.Numero = std::to_string(123 + I);
    std::string Resposta = Caso.Resposta;
    if (std::string(Caso.Nome) == "lista de alertas")
      Resposta = "<EnviarLoteRpsSincronoResposta xmlns=\"" + NS + "\"><ListaNfse>" +
                 CompNfse("123") +
                 "<ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>A1</Codigo><Mensagem>"
                 "Alíquota revista</Mensagem></MensagemRetorno></ListaMensagemAlertaRetorno>"
                 "</ListaNfse></EnviarLoteRpsSincronoResposta>";
    if (std::string(Caso.Nome) == "unitário com uma nota")
      Resposta = "<GerarNfseResposta xmlns=\"" + NS + "\"><ListaNfse>" + CompNfse("123") +
                 "</ListaNfse></GerarNfseResposta>";
    if (std::string(Caso.Nome) == "NFS-e devolvidas")
      Resposta = "<EnviarLoteRpsSincronoResposta xmlns=\"" + NS + "\"><ListaNfse>" +
                 CompNfse("123") + CompNfse("999", "556") +
                 "</ListaNfse></EnviarLoteRpsSincronoResposta>";
    // Guards the test data itself: an answer marked valid must fit the 2.02 schema, or the row
    // would exercise a reply that the layout does not allow.
    if (Caso.Valida) {
      EXPECT_EQ(ErrosDeEsquema(Resposta, TVersaoNFSe::ve202), "") << Resposta;
    }
    // The fake server keeps the requests of earlier rows, so the check below counts from this
    // point.
    const size_t Antes = Falso->Recebidas().size();
    Responde(Resposta, std::string(Caso.Nome) != "resposta malformada");
    C->Emite("1", Caso.Modo, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_EQ(Codigos(R.Erros), Caso.Erros)
        << (R.Erros.Count() ? R.Erros.PegaItem(R.Erros.Count() - 1).Descricao : "");
    EXPECT_EQ(Codigos(R.Alertas), Caso.Alertas);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    // X003 is the refusal made before sending, so those rows add no request. A row ending in X202,
    // X203 or X999 failed on the answer and still adds one. The empty test protects back() in rows
    // without errors.
    const bool Recusado = !Caso.Erros.empty() && Caso.Erros.back() == "X003";
    EXPECT_EQ(Falso->Recebidas().size(), Antes + (Recusado ? 0 : 1));
    if (Caso.Confere) Caso.Confere();
  }
}

// A layout that sends the emitter's secrets: they reach the municipality
// and no saved file.
TEST_F(EmissaoABRASFv2, SegredosSoNaMensagem) {
  // A copy of the shared profile, so the three added fields stay within this test.
  TPerfilProvedor ComSegredos = PerfilA;
  ComSegredos.Escritor = {{"NrOcorrToken", 0}, {"NrOcorrSenha", 0}, {"NrOcorrFraseSecreta", 0}};
  // Provider and version here must agree with Provedor=Tinus and Versao=2.02 in the section
  // written below, which is how the city reaches this profile.
  FRegistro.Registra(TnfseProvedor::proTinus, {TVersaoNFSe::ve202},
                     FabricaDe<TVEZuNFSeProviderABRASFv2>(&ComSegredos));
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  // Without saving there would be no files to search for the three values.
  Conf.Geral().Salvar = true;
  TEmitenteConfNFSe& E = Conf.Geral().Emitente;
  E.WSSenha = "senha-s3creta";
  E.WSChaveAutoriz = "token-s3creto";
  E.WSFraseSecr = "frase-s3creta";
  // Appends a section, keeping the cities already in the file. The temporary stream is closed at
  // the end of the statement, so the text is on disk before the next line loads it.
  std::ofstream(FPasta / "municipios.ini", std::ios::app)
      << "[9900299]\nNome=Cidade Segredo\nUF=SP\nProvedor=Tinus\nVersao=2.02\nProRecepcionar="
      << Falso->Url("/nfse") << "\n";
  C->Configuracoes().Arquivos().AtribuiIniServicos((FPasta / "municipios.ini").string());
  Cidade(9900299).PegaConfigSchemas().Validar = false;
  NovaNota();
  Responde("<EnviarLoteRpsResposta xmlns=\"" + NS + "\"><NumeroLote>1</NumeroLote>"
           "<DataRecebimento>2024-03-15T10:30:00</DataRecebimento><Protocolo>P1</Protocolo>"
           "</EnviarLoteRpsResposta>");
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  ASSERT_EQ(Codigos(C->WebService().Emite.Erros), std::vector<std::string>());
  // The request body as the server received it, the one place where the three values must appear.
  const std::string Enviado = Falso->Recebidas().back().Corpo;
  for (const char* Trecho : {"<Token>token-s3creto</Token>", "<Senha>senha-s3creta</Senha>",
                             "<FraseSecreta>frase-s3creta</FraseSecreta>"})
    EXPECT_NE(Enviado.find(Trecho), std::string::npos) << Trecho;
  int Arquivos = 0;
  for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
    // Narrows the search to XML files; the folder also holds municipios.ini.
    if (!Entrada.is_regular_file() || Entrada.path().extension() != ".xml") continue;
    ++Arquivos;
    std::ifstream Arquivo(Entrada.path());
    // The empty braces make the end iterator, so the whole file is read.
    const std::string Texto((std::istreambuf_iterator<char>(Arquivo)), {});
    SCOPED_TRACE(Entrada.path().string());
    for (const char* Segredo : {"senha-s3creta", "token-s3creto", "frase-s3creta"})
      EXPECT_EQ(Texto.find(Segredo), std::string::npos) << Segredo;
  }
  // At least two files must have been searched; with none, the loop above would pass without
  // checking anything.
  EXPECT_GT(Arquivos, 1);
}

// Each mode saves the request and the answer under its own pair of names. Two of the rows answer
// with an error, so the answer must be saved for a rejected batch as well.
TEST_F(EmissaoABRASFv2, ArquivosSalvosPorModo) {
  const struct {
    TModoEnvioNFSe Modo;
    std::string Resposta;
    // The leading 7 is the batch number given to Emite; two of the answers carry no number at all.
    const char *Envio, *Retorno;
  } Casos[] = {
      {TModoEnvioNFSe::envLoteAssincrono,
       "<EnviarLoteRpsResposta xmlns=\"" + NS + "\"><NumeroLote>7</NumeroLote><DataRecebimento>"
       "2024-03-15T10:30:00</DataRecebimento><Protocolo>P7</Protocolo></EnviarLoteRpsResposta>",
       "7-env-lot.xml", "7-rec.xml"},
      {TModoEnvioNFSe::envLoteSincrono,
       "<EnviarLoteRpsSincronoResposta xmlns=\"" + NS + "\"><ListaMensagemRetorno>"
       "<MensagemRetorno><Codigo>E1</Codigo><Mensagem>Erro</Mensagem></MensagemRetorno>"
       "</ListaMensagemRetorno></EnviarLoteRpsSincronoResposta>",
       "7-env-lot-sinc.xml", "7-lista-nfse-sinc.xml"},
      {TModoEnvioNFSe::envGerarNFSe,
       "<GerarNfseResposta xmlns=\"" + NS + "\"><ListaMensagemRetorno><MensagemRetorno>"
       "<Codigo>E1</Codigo><Mensagem>Erro</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
       "</GerarNfseResposta>",
       "7-ger-nfse.xml", "7-lista-nfse-ger.xml"},
  };
  C->Configuracoes().Geral().Salvar = true;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Envio);
    C->NotasFiscais().Clear();
    Cidade(CidadeA202);
    NovaNota();
    Responde(Caso.Resposta);
    C->Emite("7", Caso.Modo, false);
    bool Envio = false, Retorno = false;
    // The folder keeps the files of earlier rows, but the six expected names all differ. Whole
    // file names are compared, so 7-env-lot-sinc.xml does not pass for 7-env-lot.xml, and the
    // search covers subfolders.
    for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
      Envio = Envio || Entrada.path().filename() == Caso.Envio;
      Retorno = Retorno || Entrada.path().filename() == Caso.Retorno;
    }
    EXPECT_TRUE(Envio);
    EXPECT_TRUE(Retorno);
  }
}

}  // namespace TesteEmissaoABRASFv2
}  // namespace
