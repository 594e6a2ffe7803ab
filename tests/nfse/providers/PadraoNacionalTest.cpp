/*
 * Sends notes through the component to a fake HTTPS service and checks both directions: the
 * signed, compressed DPS that leaves, and what the response object and the note hold after each
 * kind of answer. Tests that need an answer register it with Responde before Emite, then read the
 * response object that the component owns and the next emission refills. Other tests check that
 * nothing is sent when the note or the address is unusable, and that the certificate's password
 * stays out of files and log. The last two leave the fake aside and look at the registry: which
 * provider the layout picks, its addresses and its schema profile.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "nfse/providers/TabelaProvedores.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/Base64.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/PadraoNacionalTeste.h"

using namespace NFSe;
using nlohmann::json;

namespace {
namespace TestePadraoNacional {

// Goes out as chaveAcesso in the fake's answer and is expected back in the response's Link.
const char* const ChaveNFSe = "35503082123456780001950000000000001712345678924050";

// Makes a zlib stream, not a gzip one, to stand beside what Empacota produces. Tamanho works both
// ways: compress reads it as the room available, which compressBound makes large enough, and
// writes back the real size, to which Saida is then cut before the Base64 step.
std::string Zlib(const std::string& Texto) {
  uLongf Tamanho = compressBound(Texto.size());
  std::string Saida(Tamanho, '\0');
  compress(reinterpret_cast<Bytef*>(Saida.data()), &Tamanho,
           reinterpret_cast<const Bytef*>(Texto.data()), Texto.size());
  Saida.resize(Tamanho);
  return CodificaBase64(Saida);
}

// Turns the errors into a plain list, so one comparison checks codes, count and order, and a
// failure prints the codes that came.
std::vector<std::string> Codigos(const TNFSeEventoCollection& Lista) {
  std::vector<std::string> R;
  for (size_t I = 0; I < Lista.Count(); ++I) R.push_back(Lista.PegaItem(I).Codigo);
  return R;
}

class Emissao : public PadraoNacionalTeste {
protected:
  // Clears the list first, so each call sends just the freshly filled notes, whatever an earlier
  // call left. The reference returned is to the component's own response, so check it before
  // emitting again.
  TNFSeEmiteResponse& Emite(int Notas = 1) {
    C->NotasFiscais().Clear();
    for (int I = 0; I < Notas; ++I) PreencheNotaCompleta(C->NotasFiscais().AdicionaNota().NFSe);
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }
  // The success answer of the national API with the NFS-e packed by Empacota.
  static std::string Sucesso(const std::string& NFSe) {
    // The inner braces of alertas matter: the pairs form one object and the extra pair around it
    // makes an array of one. The idDps repeats the fixture note's data: city 3550308, CNPJ
    // 12345678000195, series 1 and number 42.
    return json{{"tipoAmbiente", 2},
                {"versaoAplicativo", "SefinNac 1.0"},
                {"dataHoraProcessamento", "2025-12-31T21:47:12.1202384-03:00"},
                {"idDps", "DPS355030821234567800019500001000000000000042"},
                {"chaveAcesso", ChaveNFSe},
                {"nfseXmlGZipB64", NFSe},
                {"alertas", {{{"codigo", "A100"}, {"descricao", "Alerta do serviço"},
                              {"complemento", "Confira"}}}}}
        .dump();
  }
};

TEST_F(Emissao, EnviaDpsAssinadaCompactada) {
  Responde("POST", "/SefinNacional/nfse", Sucesso(Empacota(Fixture("nfse-completa.xml"))));
  const TNFSeEmiteResponse& R = Emite();
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
  // The this-> is needed because the new variable already hides the method of the same name inside
  // its own initializer.
  const std::vector<TRequisicaoRecebida> Recebidas = this->Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  const TRequisicaoRecebida& Req = Recebidas[0];
  EXPECT_EQ(Req.Metodo, "POST");
  EXPECT_EQ(Req.Alvo, "/SefinNacional/nfse");
  EXPECT_EQ(Req.MimeType, "application/json");
  EXPECT_FALSE(Req.CertificadoCliente.empty());
  // The body is first compared as raw text, so a blank or another member ahead of dpsXmlGZipB64
  // fails, which a parsed comparison would let through.
  const std::string Prefixo = "{\"dpsXmlGZipB64\":\"";
  ASSERT_EQ(Req.Corpo.substr(0, Prefixo.size()), Prefixo);
  // The prefix check above stops the test on a shorter body, so size() - 2 cannot wrap around
  // here.
  ASSERT_EQ(Req.Corpo.substr(Req.Corpo.size() - 2), "\"}");
  // Drops the 18 characters of the prefix and the closing quote and brace, leaving the Base64
  // text.
  const std::string Texto = Req.Corpo.substr(Prefixo.size(), Req.Corpo.size() - Prefixo.size() - 2);
  // Equal only if the object has this single member and its text needed no JSON escapes, since the
  // raw slice must match the decoded string.
  EXPECT_EQ(json::parse(Req.Corpo), (json{{"dpsXmlGZipB64", Texto}}));
  const std::string Dps = Desempacota(Texto);
  EXPECT_EQ(Dps.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(Valida(Dps, "DPS_v1.00.xsd"), "");
  // The signature has to follow infDPS directly, as a sibling inside DPS, and declare its
  // namespace as the default one, without a prefix.
  EXPECT_NE(Dps.find("</infDPS><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"),
            std::string::npos);
  EXPECT_EQ(Dps.substr(Dps.size() - 18), "</Signature></DPS>");
  // The file lies in the test's temporary folder, so TearDown removes it with the rest.
  const fs::path Arquivo = FPasta / "dps-enviada.xml";
  GravaArquivo(Arquivo, Dps);
  std::string Saida;
  // An independent program checks the signature against the test CA. Without a DTD xmlsec1 does
  // not know that Id is an identifier, so --id-attr names it for infDPS; otherwise the signature's
  // reference to that element could not be resolved. Exit code 0 means verified, and the program's
  // output is shown on failure.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--trusted-pem",
                             CertificadosTeste().CA().string(), "--id-attr:Id",
                             "http://www.sped.fazenda.gov.br/nfse:infDPS", Arquivo.string()},
                            &Saida),
            0)
      << Saida;
}

TEST_F(Emissao, RespostaDeSucesso) {
  // SetUp turns Salvar off; here the test ends by reading the note's file at NomeArq.
  C->Configuracoes().Geral().Salvar = true;
  Responde("POST", "/SefinNacional/nfse", Sucesso(Empacota(Fixture("nfse-completa.xml"))));
  const TNFSeEmiteResponse& R = Emite();
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(Codigos(R.Erros), std::vector<std::string>());
  EXPECT_EQ(R.IdNota, "DPS355030821234567800019500001000000000000042");
  EXPECT_EQ(R.Link, ChaveNFSe);
  // The note sent has number 42, so 17 can't be an echo of it: it is read from the NFS-e packed in
  // the answer.
  EXPECT_EQ(R.NumeroNota, "17");
  // Neither the answer's dataHoraProcessamento, in 2025, nor the DPS's own time, 10:11:12, is the
  // one expected here.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", R.Data), "2024-05-02 10:15:00");
  ASSERT_EQ(R.Alertas.Count(), 1u);
  EXPECT_EQ(R.Alertas.PegaItem(0).Codigo, "A100");
  EXPECT_EQ(R.Alertas.PegaItem(0).Descricao, "Alerta do serviço");
  EXPECT_EQ(R.Alertas.PegaItem(0).Correcao, "Confira");
  // The list still has one note after the answer, and that note now carries the returned data.
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  const TNotaFiscal& Nota = C->NotasFiscais().PegaItem(0);
  EXPECT_EQ(Nota.NFSe.Numero, "17");
  EXPECT_EQ(Nota.NFSe.infNFSe.xLocEmi, "São Paulo");
  EXPECT_TRUE(fs::exists(Nota.NomeArq)) << Nota.NomeArq;
  EXPECT_EQ(LeArquivo(Nota.NomeArq).find("<nNFSe>17</nNFSe>") != std::string::npos, true);
}

TEST_F(Emissao, Respostas) {
  const std::string NFSe = Fixture("nfse-completa.xml");
  // Each row is an answer body and what must come of it. JSON that parses but brings no document
  // adds X203 after the service's own errors; malformed JSON gives X999 and a blank body X201. The
  // null members are passed over, so DPS2 is still read. The zlib row succeeds without an idDps,
  // which leaves IdNota empty. The 11 << 20 row packs 11,534,336 letters into a small body and
  // must end in X999.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Erros;
    bool Sucesso;
    std::string IdNota, Numero;
  } Casos[] = {
      {"erros em lista e em objeto",
       R"({"erros":[{"codigo":"E0004","descricao":"Identificador difere"}],)"
       R"("erro":{"Codigo":"E0100","Descricao":"Outro erro"}})",
       {"E0004", "E0100", "X203"},
       false,
       "",
       ""},
      {"só idDps", R"({"idDps":"DPS1"})", {"X203"}, false, "DPS1", ""},
      {"membro nulo", R"({"idDPS":null,"idDps":"DPS2","nfseXmlGZipB64":null})", {"X203"}, false, "DPS2", ""},
      {"zlib em vez de gzip", json{{"nfseXmlGZipB64", Zlib(NFSe)}}.dump(), {}, true, "", "17"},
      {"bomba compactada",
       json{{"nfseXmlGZipB64", Empacota(std::string(11 << 20, 'a'))}}.dump(),
       {"X999"},
       false,
       "",
       ""},
      {"JSON malformado", R"({"idDps":)", {"X999"}, false, "", ""},
      {"resposta em branco", "\n", {"X201"}, false, "", ""},
  };
  // All answers are queued on the same route first and handed out in that order, one for each
  // Emite of the loop below. A row therefore has to cause exactly one request, or the later rows
  // would meet the wrong answer.
  for (const auto& Caso : Casos)
    Responde("POST", "/SefinNacional/nfse", Caso.Corpo);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    const TNFSeEmiteResponse& R = Emite();
    EXPECT_EQ(Codigos(R.Erros), Caso.Erros);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    EXPECT_EQ(R.IdNota, Caso.IdNota);
    EXPECT_EQ(R.NumeroNota, Caso.Numero);
  }
}

TEST_F(Emissao, NadaEnviadoSemDpsValida) {
  // Duas and R below name the same response object, so the checks on two notes have to come before
  // the second emission.
  const TNFSeEmiteResponse& Duas = Emite(2);
  ASSERT_EQ(Codigos(Duas.Erros), std::vector<std::string>{"X003"});
  EXPECT_EQ(Duas.Erros.PegaItem(0).Descricao,
            "Conjunto de DPS transmitidos (máximo de 1 DPS) excedido. Quantidade atual: 2");

  // The note is built by hand because the helper Emite would clear the list and refill it, undoing
  // the change to ItemListaServico.
  C->NotasFiscais().Clear();
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  PreencheNotaCompleta(Nota.NFSe);
  Nota.NFSe.Servico.ItemListaServico = "1";
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(Codigos(R.Erros), std::vector<std::string>{"X800"});
  // rfind with position 0 tests for a prefix; the rest of the message is the validator's own
  // wording and is not compared.
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao.rfind("Erro de Validação: ", 0), 0u);
  // Covers both attempts: neither the two notes nor the invalid one reached the service.
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(Emissao, SenhaDoCertificadoNaoVaiParaArquivosNemLog) {
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  Responde("POST", "/SefinNacional/nfse", Sucesso(Empacota(Fixture("nfse-completa.xml"))));
  Emite();
  // Guards the loop below, which would pass without checking anything if no copy had been saved.
  ASSERT_FALSE(Arquivos((FPasta / "salvar").string()).empty());
  // Walks the whole temporary folder, not just salvar, so the ini file and anything else the
  // component wrote there is searched too. Files ending in .pfx are left out.
  for (const auto& Item : fs::recursive_directory_iterator(FPasta)) {
    if (!Item.is_regular_file() || Item.path().extension() == ".pfx") continue;
    SCOPED_TRACE(Item.path().string());
    EXPECT_EQ(LeArquivo(Item.path()).find(TCertificadosTeste::Senha), std::string::npos);
  }
  for (const std::string& Linha : Log)
    EXPECT_EQ(Linha.find(TCertificadosTeste::Senha), std::string::npos) << Linha;
}

TEST_F(Emissao, SemEnderecoDoServico) {
  // The addresses are cleared in the configuration the provider is using. Nothing has to be
  // restored, as each test gets a new fixture and component.
  TConfigWebServices& W = C->ProvedorSelecionado().PegaConfigWebServices();
  W.Homologacao.GerarNFSe.clear();
  W.Producao.GerarNFSe.clear();
  const struct {
    TdfTipoAmbiente Ambiente;
    const char* Mensagem;
  } Casos[] = {
      {taHomologacao, "Erro de Conexão: Não informado a URL de Homologação, favor entrar em "
                      "contato com a Prefeitura ou Provedor."},
      {taProducao, "Erro de Conexão: Não informado a URL de Produção, favor entrar em contato "
                   "com a Prefeitura ou Provedor."},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Mensagem);
    // Set before Emite, because the environment decides which address is looked up and which of
    // the two messages comes back.
    C->Configuracoes().WebServices().Ambiente = Caso.Ambiente;
    const TNFSeEmiteResponse& R = Emite();
    ASSERT_EQ(Codigos(R.Erros), std::vector<std::string>{"X999"});
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Mensagem);
  }
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(Emissao, RegimesEspeciais) {
  // A cast to a reference throws when the provider is of another class, so the test fails here
  // instead of going on with a wrong object.
  auto& P = dynamic_cast<TVEZuNFSeProviderPadraoNacional&>(C->ProvedorSelecionado());
  using R = TnfseRegimeEspecialTributacao;
  const struct {
    R Valor;
    const char *Codigo, *Descricao;
  } Casos[] = {
      {R::retNenhum, "0", "0 - Nenhum"},
      {R::retCooperativa, "1", "1 - Cooperativa"},
      {R::retEstimativa, "2", "2 - Estimativa"},
      {R::retMicroempresaMunicipal, "3", "3 - Microempresa Municipal"},
      {R::retNotarioRegistrador, "4", "4 - Notário ou Registrador"},
      {R::retISSQNAutonomos, "5", "5 - Profissional Autônomo"},
      {R::retSociedadeProfissionais, "6", "6 - Sociedade de Profissionais"},
      {R::retLucroReal, "", ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    EXPECT_EQ(P.CodificaRegimeEspecialTributacao(Caso.Valor), Caso.Codigo);
    EXPECT_EQ(P.DescreveRegimeEspecialTributacao(Caso.Valor), Caso.Descricao);
    // retLucroReal has no code in this layout: it encodes and describes as empty text, so there is
    // nothing to decode back.
    if (*Caso.Codigo == '\0') continue;
    bool Ok = false;
    EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, Caso.Codigo), Caso.Valor);
    EXPECT_TRUE(Ok);
  }
  // Ok starts as true to show that the decoder sets it to false. The value alone does not tell an
  // unknown code from "0", as both give retNenhum.
  bool Ok = true;
  EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, "7"), R::retNenhum);
  EXPECT_FALSE(Ok);
}

// The national layout takes this provider whatever the city, with the
// addresses of the built-in table.
TEST(RegistroPadraoNacional, LayoutNacionalEscolheOProvedor) {
  // Declared before the components that receive its address, so it is destroyed after them.
  TRegistroProvedores Registro;
  RegistraProvedoresNFSe(Registro);
  for (int Cidade : {3550308, 4106902, 1100015}) {
    SCOPED_TRACE(Cidade);
    TVEZuNFSeX C(&Registro);
    C.Configuracoes().Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv1;
    C.Configuracoes().Geral().AtribuiCodigoMunicipio(Cidade);
    ASSERT_NE(dynamic_cast<TVEZuNFSeProviderPadraoNacional*>(C.Provider()), nullptr);
    const TConfigWebServices& W = C.ProvedorSelecionado().PegaConfigWebServices();
    EXPECT_EQ(W.Producao.Recepcionar, "https://sefin.nfse.gov.br/SefinNacional");
    EXPECT_EQ(W.Producao.ConsultarDFe, "https://adn.nfse.gov.br/contribuintes");
    EXPECT_EQ(W.Producao.ConsultarParam, "https://sefin.nfse.gov.br/SefinNacional");
    EXPECT_EQ(W.Homologacao.Recepcionar,
              "https://sefin.producaorestrita.nfse.gov.br/SefinNacional");
    EXPECT_EQ(W.Homologacao.ConsultarDFe,
              "https://adn.producaorestrita.nfse.gov.br/contribuintes");
  }
}

TEST(RegistroPadraoNacional, PerfilPassaNaConferencia) {
  TRegistroProvedores Registro;
  RegistraPadraoNacional(Registro);
  TVEZuNFSeX C(&Registro);
  // The check answers with a list of problems, so an empty list means the profile passed.
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
  // Without the list of validated services the query services offered
  // would need schemas.
  TPerfilProvedor TodosValidados = PerfilPadraoNacional;
  TodosValidados.Schemas.Validados.reset();
  TRegistroProvedores Outro;
  Outro.Registra(TnfseProvedor::proPadraoNacional,
                 FabricaDe<TVEZuNFSeProviderPadraoNacional>(&TodosValidados));
  EXPECT_EQ(ConfereRegistroProvedores(Outro, C, KV_ESQUEMAS_NFSE),
            (std::vector<std::string>{
                "PadraoNacional: serviço oferecido sem schema: ConsultarDFe",
                "PadraoNacional: serviço oferecido sem schema: ConsultarParam",
                "PadraoNacional: serviço oferecido sem schema: ConsultarNfseChave"}));
}

}  // namespace TestePadraoNacional
}  // namespace
