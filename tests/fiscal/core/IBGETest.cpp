/*
 * Tests the IBGE lookup of Brazilian states and municipalities by code and by name, against a fake
 * HTTP service or a cache file in a temporary folder. Helpers build the service's JSON from the
 * fixture and set up a lookup that needs no network. The tests then follow the data from service
 * to memory to cache file and back, through expiry, HTTP failure, damaged lines and cache
 * handlers. The last test covers the free functions that work on one shared lookup object.
 */
#include "fiscal/core/IBGE.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fiscal/core/Compactacao.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/base/Codificacao.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"

namespace fs = std::filesystem;

namespace {

const std::string CaminhoEstados = "/api/v1/localidades/estados/";
const std::string CaminhoSaoPaulo = "/api/v1/localidades/estados/35/municipios";

std::string Fixture() {
  return std::string(KV_PASTA_FIXTURES) + "/fiscal/core/VEZuIBGE.txt";
}

// The 27 states as the service lists them, from the state lines of the fixture.
std::string EstadosJson() {
  std::istringstream Linhas(Windows1252ParaUtf8(LeArquivo(Fixture())));
  std::string Linha, Json;
  while (std::getline(Linhas, Linha)) {
    // State lines start with a two-digit code, so their first bar is at index 2 ("35|SP|...");
    // municipality lines have seven digits ("3550308|...") and are skipped.
    if (Linha.find('|') != 2) continue;
    TVEZuIBGEUF Uf;
    // getline removes only the \n, so the last character, the \r of a CRLF line, is cut before
    // parsing.
    Uf.LeLinhaCache(Linha.substr(0, Linha.size() - 1));
    Json += std::string(Json.empty() ? "[" : ",") + "{\"id\":" + std::to_string(Uf.CodigoUF) +
            ",\"sigla\":\"" + Uf.SiglaUF + "\",\"nome\":\"" + Uf.NomeUF +
            "\",\"regiao\":{\"id\":1,\"sigla\":\"" + Uf.SiglaRegiao + "\",\"nome\":\"" +
            Uf.NomeRegiao + "\"}}";
  }
  return Json + "]";
}

// The name goes into the JSON unescaped, so it must not contain quotes or backslashes. The state
// is fixed to 35/SP, so only municipalities of São Paulo make sense here.
std::string MunicipioJson(int Codigo, const std::string& Nome) {
  return "{\"id\":" + std::to_string(Codigo) + ",\"nome\":\"" + Nome +
         "\",\"microrregiao\":{\"id\":35061,\"nome\":\"São Paulo\",\"mesorregiao\":{\"id\":3515,"
         "\"UF\":{\"id\":35,\"sigla\":\"SP\",\"nome\":\"São Paulo\"}}}}";
}

// The service: states in gzip declared as UTF-8, the municipalities of São
// Paulo in Windows-1252 without a charset, one of them without a micro-region.
void PreparaServico(TServicoFalso& Servico) {
  Servico.Responde("GET", CaminhoEstados, "",
                   {200, Compacta(EstadosJson()), "application/json;charset=UTF-8"});
  const std::string Municipios = "[" + MunicipioJson(3550308, "São Paulo") + "," +
                                 MunicipioJson(3509502, "Campinas") +
                                 ",{\"id\":3599999,\"nome\":\"Nova Cidade\",\"microrregiao\":null}]";
  Servico.Responde("GET", CaminhoSaoPaulo, "",
                   {200, Utf8ParaWindows1252(Municipios), "application/json"});
}

// Owns a folder named after the clock tick, so that runs do not meet each other's cache. The
// destructor deletes it with all its contents.
struct PastaTemporaria {
  fs::path Caminho = fs::temp_directory_path() /
                     ("kv-ibge-" + std::to_string(std::chrono::steady_clock::now()
                                                      .time_since_epoch()
                                                      .count()));
  PastaTemporaria() { fs::create_directories(Caminho); }
  ~PastaTemporaria() { fs::remove_all(Caminho); }
  // The file name must stay as it is: the shared lookup is given only the folder, and its
  // CacheArquivo is compared with this path.
  std::string Cache() const { return (Caminho / "VEZuIBGE.txt").string(); }
};

// A lookup reading the complete fixture cache: no network.
struct ConsultaComCache {
  // Declared before the lookup, so the folder exists first and is removed only after the lookup is
  // destroyed.
  PastaTemporaria Pasta;
  TVEZuIBGE Consulta;
  ConsultaComCache() {
    fs::copy_file(Fixture(), Pasta.Cache());
    Consulta.CacheArquivo = Pasta.Cache();
    // An unintended request goes to a loopback port instead of the real service. Tests that want
    // the fake service replace this address before searching.
    Consulta.UrlServico = "http://127.0.0.1:1";
  }
};

}  // namespace

TEST(IBGE, BuscaPorCodigoBuscaOServicoEGuardaOCache) {
  TServicoFalso Servico;
  PreparaServico(Servico);
  PastaTemporaria Pasta;
  TVEZuIBGE Consulta;
  Consulta.UrlServico = Servico.Url("");
  Consulta.CacheArquivo = Pasta.Cache();
  int Buscas = 0;
  Consulta.OnBuscaEfetuada = [&](TVEZuIBGE&) { ++Buscas; };

  // The first search makes two requests: the list of states, then the municipalities of state 35,
  // the first two digits of 3550308.
  ASSERT_EQ(Consulta.BuscaPorCodigo(3550308), 1);
  EXPECT_EQ(Consulta.Encontradas[0].NomeMunicipio, "São Paulo");
  EXPECT_EQ(Consulta.Encontradas[0].SiglaUF, "SP");
  ASSERT_EQ(Servico.Recebidas().size(), 2u);
  EXPECT_EQ(Servico.Recebidas()[0].Caminho, CaminhoEstados);
  EXPECT_EQ(Servico.Recebidas()[0].Cabecalho("Accept-Encoding"), "deflate, gzip");
  EXPECT_EQ(Servico.Recebidas()[1].Caminho, CaminhoSaoPaulo);
  EXPECT_EQ(Servico.Recebidas()[1].Cabecalho("Accept-Encoding"), "");
  EXPECT_EQ(Servico.Recebidas()[1].Cabecalho("Accept-Charset"), "utf-8;q=*;q=0.7");

  // The municipality without a micro-region takes its state from its code.
  ASSERT_EQ(Consulta.BuscaPorCodigo(3599999), 1);
  EXPECT_EQ(Consulta.Encontradas[0].SiglaUF, "SP");
  // Still two requests: the first search loaded all of state 35, so this one is answered from
  // memory. The event fires for it all the same, hence two searches counted.
  EXPECT_EQ(Servico.Recebidas().size(), 2u);
  EXPECT_EQ(Buscas, 2);

  // The file is in Windows-1252 and sorted by code, though the service sent 3550308 before
  // 3509502. Of the 27 states received, only the one with loaded municipalities is written.
  EXPECT_EQ(Windows1252ParaUtf8(LeArquivo(Pasta.Cache())),
            "35|SP|São Paulo|SE|Sudeste|0|0\r\n"
            "3509502|Campinas|35|SP|0|0\r\n"
            "3550308|São Paulo|35|SP|0|0\r\n"
            "3599999|Nova Cidade|35|SP|0|0\r\n");

  // A new lookup reads the municipalities from the cache; only the list of
  // states (not all of them are cached) comes again from the service.
  TVEZuIBGE Outra;
  Outra.UrlServico = Servico.Url("");
  Outra.CacheArquivo = Pasta.Cache();
  ASSERT_EQ(Outra.BuscaPorNome("Campinas", "SP", true), 1);
  EXPECT_EQ(Outra.Encontradas[0].CodigoMunicipio, 3509502);
  ASSERT_EQ(Servico.Recebidas().size(), 3u);
  EXPECT_EQ(Servico.Recebidas()[2].Caminho, CaminhoEstados);
}

TEST(IBGE, CacheVencidoEApagadoEBuscadoDeNovo) {
  TServicoFalso Servico;
  PreparaServico(Servico);
  ConsultaComCache C;
  C.Consulta.UrlServico = Servico.Url("");
  C.Consulta.CacheDiasValidade = 30;
  // Makes the file 31 days and one hour old, past the 30 days of validity.
  fs::last_write_time(C.Pasta.Cache(),
                      fs::file_time_type::clock::now() - std::chrono::hours(24 * 31 + 1));
  ASSERT_EQ(C.Consulta.BuscaPorCodigo(3550308), 1);
  EXPECT_EQ(Servico.Recebidas().size(), 2u);
  // The complete fixture is gone: the new cache has one state and three municipalities, about 120
  // bytes.
  EXPECT_LT(LeArquivo(C.Pasta.Cache()).size(), 200u);
}

TEST(IBGE, RespostaComErroHttp) {
  TServicoFalso Servico;
  Servico.Responde("GET", CaminhoEstados, "", {503, "indisponível", "text/plain"});
  PastaTemporaria Pasta;
  TVEZuIBGE Consulta;
  Consulta.UrlServico = Servico.Url("");
  Consulta.CacheArquivo = Pasta.Cache();
  EXPECT_THROW(Consulta.BuscaPorCodigo(3550308), EHttp);
  // A failed search must not leave a cache file that later lookups would read.
  EXPECT_FALSE(fs::exists(Pasta.Cache()));
}

TEST(IBGE, BuscasNoCache) {
  ConsultaComCache C;
  struct Caso {
    const char* Nome;
    const char* UF;
    bool Exata;
    bool IgnorarCaixaEAcentos;
    // Compared in order. The São Paulo search over all states shows that results do not come by
    // ascending code: 4319307 precedes 1303908.
    std::vector<int> Codigos;
  };
  // The state is trimmed and matched in any case, even with IgnorarCaixaEAcentos off ("sp" in the
  // first case); that flag governs the name. An empty state searches the whole country.
  const Caso Casos[] = {
      {"São Paulo", "sp", true, false, {3550308}},
      {"sao paulo", "SP", true, true, {3550308}},
      {"sao paulo", "SP", true, false, {}},
      {"SÃO PAULO", " SP ", false, true, {3550308}},
      {"SÃO PAULO", "", false, true, {3550308, 4319307, 1303908, 2412609}},
      {"sao jose", "SC", false, true, {4216602, 4216701, 4216800}},
      {"sao jose", "", true, true, {4216602}},
      {"xyzzy", "SC", false, true, {}},
  };
  for (const Caso& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Nome) + "/" + Caso.UF);
    C.Consulta.AtribuiIgnorarCaixaEAcentos(Caso.IgnorarCaixaEAcentos);
    // The lookup is reused across cases, so this also checks that each search replaces the
    // previous results.
    std::vector<int> Achados;
    const int Quantidade = C.Consulta.BuscaPorNome(Caso.Nome, Caso.UF, Caso.Exata);
    for (size_t I = 0; I < C.Consulta.Encontradas.Count(); ++I)
      Achados.push_back(C.Consulta.Encontradas[I].CodigoMunicipio);
    EXPECT_EQ(Achados, Caso.Codigos);
    EXPECT_EQ(Quantidade, static_cast<int>(Caso.Codigos.size()));
  }
}

TEST(IBGE, ErrosDasBuscas) {
  ConsultaComCache C;
  // Returns the message of the lookup's own exception, or an empty string if nothing is thrown.
  // Other exception types pass through and fail the test.
  const auto Mensagem = [](const auto& Busca) -> std::string {
    try {
      Busca();
    } catch (const EVEZuIBGEException& Erro) {
      return Erro.what();
    }
    return "";
  };
  EXPECT_EQ(Mensagem([&] { C.Consulta.BuscaPorCodigo(9912345); }), "Código da UF: 99 inválido");
  EXPECT_EQ(Mensagem([&] { C.Consulta.BuscaPorCodigo(0); }),
            "Código do Município deve ser informado");
  EXPECT_EQ(Mensagem([&] { C.Consulta.BuscaPorNome("  ", "SP"); }),
            "Nome do Município deve ser informado");
  EXPECT_EQ(Mensagem([&] { C.Consulta.BuscaPorNome("Santos", "XX"); }), "UF XX não encontrada");
  // State 35 exists but the municipality does not: that is zero results, not an exception as with
  // state 99 above.
  EXPECT_EQ(C.Consulta.BuscaPorCodigo(3550309), 0);
  EXPECT_EQ(C.Consulta.ObtemCodigoUf("rj"), 33);
  EXPECT_EQ(C.Consulta.ObtemCodigoUf("XX"), -1);
}

TEST(IBGE, LinhasDoCache) {
  ConsultaComCache C;
  // Appended before the first search, which loads the cache. One line has too few fields, the
  // other a non-numeric area; both are skipped without failing the load.
  std::ofstream(C.Pasta.Cache(), std::ios::app) << "4200000|Linha|quebrada\r\n"
                                                 << "4299999|Sem Área|42|SC|abc|0\r\n";
  ASSERT_EQ(C.Consulta.BuscaPorCodigo(4205407), 1);
  EXPECT_EQ(C.Consulta.Encontradas[0].NomeMunicipio, "Florianópolis");
  EXPECT_EQ(C.Consulta.Cidades.Count(), 5571u);  // every line of the fixture but the two damaged ones

  TVEZuIBGEUF Uf;
  // The area is accepted with a decimal comma but written back with a point.
  Uf.LeLinhaCache("53|DF|Distrito Federal|CO|Centro-Oeste|5760,784|3094325");
  EXPECT_DOUBLE_EQ(Uf.AreaTerritorial, 5760.784);
  EXPECT_EQ(Uf.MontaLinhaCacheUf(), "53|DF|Distrito Federal|CO|Centro-Oeste|5760.784|3094325");
  // Parsing a short line directly throws, whereas loading a whole cache passes over it.
  EXPECT_THROW(Uf.LeLinhaCache("53|DF"), EVEZuIBGEException);

  // The cache may come from elsewhere; a handled write leaves no file.
  TVEZuIBGE Consulta;
  Consulta.CacheArquivo = "";
  Consulta.OnLerCache = [](std::vector<std::string>& Linhas, bool& Tratado) {
    Linhas = {"42|SC|Santa Catarina|S|Sul|0|0", "4205407|Florianópolis|42|SC|0|0"};
    // Setting Tratado tells the lookup that the handler has done the work, here supplying the
    // lines without line endings.
    Tratado = true;
  };
  Consulta.LeCache();
  EXPECT_EQ(Consulta.UFs.Count(), 1u);
  std::vector<std::string> Gravadas;
  Consulta.OnGravarCache = [&](std::vector<std::string>& Linhas, bool& Tratado) {
    Gravadas = Linhas;
    Tratado = true;
  };
  Consulta.GravaCache();
  EXPECT_EQ(Gravadas, (std::vector<std::string>{"42|SC|Santa Catarina|S|Sul|0|0",
                                                "4205407|Florianópolis|42|SC|0|0"}));
  Consulta.Cidades.Clear();
  // With no municipalities loaded, writing is refused even though a handler is set.
  EXPECT_THROW(Consulta.GravaCache(), EVEZuIBGEException);
}

TEST(IBGE, AtalhosDoObjetoCompartilhado) {
  PastaTemporaria Pasta;
  fs::copy_file(Fixture(), Pasta.Cache());
  const std::string P = Pasta.Caminho.string();
  const TMunicipioIbge Rio = BuscaMunicipioPorCodigoIbge(3304557, P);
  EXPECT_EQ(Rio.UF, "RJ");
  EXPECT_EQ(Rio.Municipio, "Rio de Janeiro");
  EXPECT_EQ(ObtemConsultaIbgeGlobal(P).CacheArquivo, Pasta.Cache());
  // The shortcuts turn the exception for an invalid state into an empty record.
  EXPECT_EQ(BuscaMunicipioPorCodigoIbge(9912345, P).UF, "");
  EXPECT_EQ(BuscaMunicipioPorCodigoIbge(3550309, P, true).Municipio, "");
  EXPECT_EQ(BuscaCodigoIbgePorNome("Campinas", "SP", P), 3509502);
  // The name must match in full: "Campina" does not find Campinas and gives 0.
  EXPECT_EQ(BuscaCodigoIbgePorNome("Campina", "SP", P), 0);
  EXPECT_EQ(BuscaCodigoUfPorSigla("mg", P), 31);
  // An unknown state gives 0 here, while ObtemCodigoUf gives -1.
  EXPECT_EQ(BuscaCodigoUfPorSigla("XX", P), 0);
}
