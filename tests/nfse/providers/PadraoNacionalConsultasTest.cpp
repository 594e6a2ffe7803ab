/*
 * Runs the queries of the PadraoNacional provider against a fake HTTP service and checks the path
 * requested, the response filled in, the notes loaded and the files saved. Each test installs
 * answers by method and path and then calls the query through small helpers. Answers installed for
 * the same path are served in the order they were added, and several tests depend on that. The
 * helpers return references to response objects that live in the component, so a result has to be
 * checked before the next query of the same kind overwrites it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "platform/base/DataHora.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/PadraoNacionalTeste.h"

using namespace NFSe;
using nlohmann::json;

namespace {
namespace TestePadraoNacionalConsultas {

// Used whole as a path segment and as the start of saved file names; being digits only, it appears
// unescaped in both.
const std::string K = "35503082123456780001950000000000001712345678924050";
const std::string IdDps = "DPS355030821234567800019500001000000000000042";

// Keeps the order of the list, so one comparison covers the number of errors, their codes and
// their sequence, and a mismatch prints them.
std::vector<std::string> Codigos(const TNFSeEventoCollection& Lista) {
  std::vector<std::string> R;
  for (size_t I = 0; I < Lista.Count(); ++I) R.push_back(Lista.PegaItem(I).Codigo);
  return R;
}

class Consultas : public PadraoNacionalTeste {
protected:
  // The reference returned is the component's own response, not a copy: two results held by a test
  // are the same object, showing the latest query.
  TNFSeConsultaNFSeResponse& PorChave(const std::string& Chave, uint8_t TipoRetorno) {
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    // Clears what the last query left, and must come before the fields are set or it would wipe
    // them.
    R.Limpa();
    R.InfConsultaNFSe().tpConsulta = 6;
    R.InfConsultaNFSe().ChaveNFSe = Chave;
    R.InfConsultaNFSe().TipoRetorno = TipoRetorno;
    C->ProvedorSelecionado().ConsultaNFSe();
    return R;
  }
  // Municipality, date and benefit number are fixed here, which is why the expected paths contain
  // 3550308, 03-15-2024 and 12345678901234.
  TNFSeConsultarParamResponse& Parametros(TGrupoParametroMunicipal Grupo,
                                          const std::string& Servico) {
    TNFSeConsultarParamResponse& R = C->WebService().ConsultarParam;
    R.Limpa();
    R.TipoParametro = Grupo;
    R.CodigoMunicipio = CidadeSaoPaulo;
    R.CodigoServico = Servico;
    R.Competencia = EncodeDate(2024, 3, 15);
    R.NumeroBeneficio = "12345678901234";
    C->ProvedorSelecionado().ConsultaParametros();
    return R;
  }
  std::string UltimoAlvo() {
    const std::vector<TRequisicaoRecebida> R = Recebidas();
    // With no request recorded it gives an empty text, which fails the comparison, instead of
    // calling back() on an empty list.
    return R.empty() ? std::string() : R.back().Alvo;
  }
};

TEST_F(Consultas, PorDps) {
  Responde("GET", "/SefinNacional/dps/" + IdDps,
           json{{"dataHoraProcessamento", "2025-12-31T21:47:12.1202384-03:00"},
                {"chaveAcesso", K}}
               .dump());
  // A note is loaded beforehand to show that this query, which brings only the key, neither adds a
  // note nor gives this one a number.
  PreencheNotaCompleta(C->NotasFiscais().AdicionaNota().NFSe);
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.NumeroRps = IdDps;
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.IdNota, K);
  // The fraction of a second and the offset are dropped, and the local time stays as written,
  // 21:47:12.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", R.Data), "2025-12-31 21:47:12");
  // The local name hides the method, hence the explicit this.
  const std::vector<TRequisicaoRecebida> Recebidas = this->Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  EXPECT_EQ(Recebidas[0].Metodo, "GET");
  EXPECT_EQ(Recebidas[0].Alvo, "/SefinNacional/dps/" + IdDps);
  EXPECT_EQ(Recebidas[0].Corpo, "");
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "");

  R.NumeroRps.clear();
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>{"X126"});
}

TEST_F(Consultas, DanfseEmPdf) {
  std::string Pdf = "%PDF-1.4\n";
  // Puts all 256 byte values in the content, zero included, so that any text conversion or cut at
  // a zero byte would change the saved file.
  for (int I = 0; I < 256; ++I) Pdf += static_cast<char>(I);
  Pdf += "\n%%EOF\n";
  Responde("GET", "/SefinNacional/danfse/" + K, Pdf, "application/pdf");
  // Return type 1 asks for the PDF, which goes to a file named after the key and loads no note.
  const TNFSeConsultaNFSeResponse& R = PorChave(K, 1);
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
  EXPECT_EQ(R.Metodo, TOperacaoNFSe::opConsultarNFSePorChave);
  EXPECT_EQ(UltimoAlvo(), "/SefinNacional/danfse/" + K);
  EXPECT_EQ(LeArquivo(fs::path(PastaNotas()) / (K + "-nfse.pdf")), Pdf);
  EXPECT_EQ(C->NotasFiscais().Count(), 0u);

  Responde("GET", "/SefinNacional/danfse/../x", Pdf, "application/pdf");
  const TNFSeConsultaNFSeResponse& Fora = PorChave("../x", 1);
  EXPECT_EQ(Codigos(Fora.Erros), std::vector<std::string>{"X999"});
  // The slash of the key is sent as %2F, so the key stays a single path segment. The query ends in
  // X999 and the checks below find no new file, in the notes folder or above it.
  EXPECT_EQ(UltimoAlvo(), "/SefinNacional/danfse/..%2Fx");
  EXPECT_EQ(Arquivos(PastaNotas()), std::vector<std::string>{K + "-nfse.pdf"});
  EXPECT_FALSE(fs::exists(fs::path(PastaNotas()).parent_path() / "x-nfse.pdf"));
}

TEST_F(Consultas, NFSePorChave) {
  // Return type 0 asks for the XML, which travels inside the JSON compressed with gzip and encoded
  // in Base64.
  Responde("GET", "/SefinNacional/nfse/" + K,
           json{{"nfseXmlGZipB64", Empacota(Fixture("nfse-completa.xml"))}}.dump());
  const TNFSeConsultaNFSeResponse& R = PorChave(K, 0);
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "17");
  const TNFSeConsultaNFSeResponse& Sem = PorChave("", 0);
  EXPECT_EQ(Codigos(Sem.Erros), std::vector<std::string>{"X118"});
}

TEST_F(Consultas, CaminhosDoDFe) {
  const std::string Nenhum = R"({"StatusProcessamento":"NENHUM_DOCUMENTO_LOCALIZADO"})";
  Responde("GET", "/contribuintes/DFe/0", Nenhum);
  Responde("GET", "/contribuintes/NFSe/" + K + "/Eventos", Nenhum);
  C->ConsultaDFePorNSU(0);
  EXPECT_EQ(UltimoAlvo(), "/contribuintes/DFe/0");
  TNFSeConsultarDFeResponse& R = C->WebService().ConsultarDFe;
  // Both are filled, and the key takes precedence: the path asks for the events of the note and
  // the number 5 does not appear in it.
  R.NSU = 5;
  R.ChaveNFSe = K;
  C->ProvedorSelecionado().ConsultaDFe();
  EXPECT_EQ(UltimoAlvo(), "/contribuintes/NFSe/" + K + "/Eventos");
  EXPECT_EQ(Recebidas().back().Metodo, "GET");
}

TEST_F(Consultas, RespostasDoDFe) {
  C->Configuracoes().Geral().Salvar = true;
  const std::string NFSe = Fixture("nfse-completa.xml");
  // A valid NFSe root without the group of its data, used below as the document that cannot be
  // loaded.
  const std::string SemInf =
      "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.00\"><outro/></NFSe>";
  // The status says that nothing was found although the batch holds a document. The status
  // prevails, so neither a summary nor a note results.
  Responde("GET", "/contribuintes/DFe/0",
           json{{"DataHoraProcessamento", "2025-12-31T21:47:12-03:00"},
                {"StatusProcessamento", "NENHUM_DOCUMENTO_LOCALIZADO"},
                {"LoteDFe", {{{"NSU", 1}, {"TipoDocumento", "NFSE"},
                              {"ArquivoXml", Empacota(NFSe)}}}}}
               .dump());
  // Three documents: an event, an NFSe without its data and with a null NSU, and a good NFSe. The
  // bad one sits in the middle to show that the last is still handled.
  Responde("GET", "/contribuintes/DFe/0",
           json{{"StatusProcessamento", "DOCUMENTOS_LOCALIZADOS"},
                {"LoteDFe",
                 {{{"NSU", 7}, {"ChaveAcesso", K}, {"TipoDocumento", "EVENTO"},
                   {"ArquivoXml", Empacota(Fixture("evento-substituicao.xml"))}},
                  {{"NSU", nullptr}, {"ChaveAcesso", K}, {"TipoDocumento", "NFSE"},
                   {"ArquivoXml", Empacota(SemInf)}},
                  {{"NSU", 9}, {"ChaveAcesso", K}, {"TipoDocumento", "NFSE"},
                   {"ArquivoXml", Empacota(NFSe)}}}}}
               .dump());

  C->ConsultaDFePorNSU(0);
  const TNFSeConsultarDFeResponse& Nenhum = C->WebService().ConsultarDFe;
  EXPECT_EQ(Nenhum.Situacao, "NENHUM_DOCUMENTO_LOCALIZADO");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", Nenhum.Data), "2025-12-31 21:47:12");
  EXPECT_EQ(Nenhum.Resumos.Count(), 0u);
  EXPECT_EQ(C->NotasFiscais().Count(), 0u);

  // This note is already loaded, and the query must keep it in first place, with its number still
  // empty, and add the new one after it.
  PreencheNotaCompleta(C->NotasFiscais().AdicionaNota().NFSe);
  C->NotasFiscais().PegaItem(0).NFSe.IdentificacaoRps.Numero = "41";
  C->ConsultaDFePorNSU(0);
  const TNFSeConsultarDFeResponse& R = C->WebService().ConsultarDFe;
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>{"X999"});
  // Each document gets a summary, the failed one too, and its null NSU reads as 0.
  ASSERT_EQ(R.Resumos.Count(), 3u);
  EXPECT_EQ(R.Resumos.PegaItem(0).NSU, 7);
  EXPECT_EQ(R.Resumos.PegaItem(1).NSU, 0);
  EXPECT_EQ(R.Resumos.PegaItem(2).TipoDocumento, "NFSE");
  EXPECT_EQ(R.idEvento, K + "105102001");
  EXPECT_TRUE(fs::exists(fs::path(PastaEventos()) / (K + "105102001-procEveNFSe.xml")));
  // One kept and one loaded; the event and the failed document add no note.
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "17");
}

TEST_F(Consultas, CaminhosDosParametros) {
  const std::string P = "/SefinNacional/parametros_municipais/3550308";
  using G = TGrupoParametroMunicipal;
  const struct {
    G Grupo;
    const char* Servico;
    std::string Caminho;
  } Casos[] = {
      {G::gpmAliquota, "01.07.01.000", P + "/01.07.01.000/03-15-2024/aliquota"},
      {G::gpmAliquota, "010701000", P + "/01.07.01.000/03-15-2024/aliquota"},
      {G::gpmHistoricoAliquota, "010701", P + "/01.07.01./historicoaliquotas"},
      {G::gpmConvenio, "010701", P + "/convenio"},
      {G::gpmRegimesEspeciais, "01.07", P + "/01.07../03-15-2024/regimes_especiais"},
      {G::gpmRetencoes, "", P + "/03-15-2024/retencoes"},
      {G::gpmBeneficios, "", P + "/12345678901234/03-15-2024/beneficio"},
      {static_cast<G>(6), "010701", "/SefinNacional"},
  };
  // All answers are installed first; the first two cases share a path, so that path gets two
  // answers.
  for (const auto& Caso : Casos) Responde("GET", Caso.Caminho, R"({"mensagem":"ok"})");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caminho);
    const TNFSeConsultarParamResponse& R = Parametros(Caso.Grupo, Caso.Servico);
    EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
    EXPECT_EQ(UltimoAlvo(), Caso.Caminho);
    EXPECT_EQ(R.Parametros, std::vector<std::string>{"Mensagem: ok"});
  }
}

TEST_F(Consultas, RespostasDosParametros) {
  const std::string Caminho = "/SefinNacional/parametros_municipais/3550308/convenio";
  json SemArt6 = json::parse(Fixture("parametros.json"));
  // The second answer is the full one without this group, to show how far the reading gets before
  // it fails.
  SemArt6["retencoes"].erase("art6");
  Responde("GET", Caminho, Fixture("parametros.json"));
  Responde("GET", Caminho, SemArt6.dump());
  Responde("GET", Caminho, R"({"mensagem":"Nada consta"})");

  const TNFSeConsultarParamResponse& R =
      Parametros(TGrupoParametroMunicipal::gpmConvenio, "01.07.01.000");
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", R.Data), "2025-12-31");
  const std::vector<std::string> Linhas = {
      "Mensagem: Parâmetros localizados",
      "Alíquota: 2.5",
      "Data Inicial: 01/01/2024",
      "Alíquota: 3",
      "Data Inicial: 01/01/2025",
      "Aderente ao Ambiente Nacional: 1",
      "Aderente ao Emissor Nacional: true",
      "Aderente ao MAN: Sim",
      "orig Cad: 2",
      "Permite Aproveitameto de Créditos: false",
      "Habilitado: true",
      "Data Inicial: 01/01/2023",
      "Data Final: 31/12/2023",
      "Descrição: Retenção municipal",
      "Data Inicial: 01/01/2024",
      "Data Final: 31/12/2024",
      "Código: 01.07.01.000",
      "Data Inicial: 01/02/2024",
      "Data Final: 30/06/2024",
      "Tipo Inscrição: 1",
      "Inscrição: 12345678000195",
      "Data Inicial: 01/03/2024",
      "Data Final: 30/09/2024",
  };
  // The full list fixes the order as well as the text: rates come without trailing zeros, 2.5 and
  // 3, and dates as day/month/year.
  EXPECT_EQ(R.Parametros, Linhas);

  const TNFSeConsultarParamResponse& Falha =
      Parametros(TGrupoParametroMunicipal::gpmConvenio, "01.07.01.000");
  EXPECT_EQ(Codigos(Falha.Erros), std::vector<std::string>{"X999"});
  EXPECT_FALSE(Falha.Sucesso);
  // The ten lines read before the missing group are kept, up to the one on credits, and the result
  // is still a failure.
  EXPECT_EQ(Falha.Parametros, std::vector<std::string>(Linhas.begin(), Linhas.begin() + 10));

  const TNFSeConsultarParamResponse& Vazia =
      Parametros(TGrupoParametroMunicipal::gpmConvenio, "01.07.01.000");
  // Only the message remains, so nothing of the ten lines from the previous query was carried
  // over.
  EXPECT_EQ(Vazia.Parametros, std::vector<std::string>{"Mensagem: Nada consta"});
}

}  // namespace TestePadraoNacionalConsultas
}  // namespace
