/*
 * Checks how a provider's settings are filled: parameter lists from texts, addresses and single
 * keys from the sections of a fixture file, and the tables kept per service. Sections are read
 * through TabelaDoArquivo and then loaded into the configuration objects. TOperacaoNFSe is the key
 * of the lookups, which return a pointer into the object, or null for an operation that has no
 * entry.
 */
#include "nfse/core/ConfigProvedor.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/TabelaServicos.h"

using namespace NFSe;

namespace {

using enum TOperacaoNFSe;

TTabelaServicos TabelaDoArquivo(const std::string& Nome) {
  // The folder comes from a macro set by the build. A file that cannot be opened raises nothing
  // here: it just yields no lines, and the tests fail later on missing addresses.
  std::ifstream Arquivo(std::string(KV_PASTA_FIXTURES) + "/nfse/" + Nome);
  std::vector<std::string> Linhas;
  for (std::string Linha; std::getline(Arquivo, Linha);) Linhas.push_back(Linha);
  TTabelaServicos Tabela;
  Tabela.Carrega(Linhas);
  return Tabela;
}

TEST(ConfigProvedor, ParametrosDoMunicipio) {
  const struct {
    const char* Textos;  // applied one after the other, separated by "\n"
    // Names match without regard to case, so B finds b.
    const char* Nome;
    // Colons turn into equals signs, also inside a value: hora:10:30 reads back as 10=30.
    std::string Valor;
    // A name with no value exists although its value is empty. That sets it apart from an absent
    // one, for which LeValor gives the same empty text.
    bool Existe;
    // Lines held after all the texts. Applying a:1|b:2 twice keeps two, while the same text with
    // outer spaces, applied twice, adds up to four.
    size_t Linhas;
  } Casos[] = {
      {"a:1|b:2", "a", "1", true, 2},
      {"a:1|b:2", "B", "2", true, 2},
      {"a:1|b:2", " a ", "", true, 2},
      {"hora:10:30", "hora", "10=30", true, 1},
      {"a:1|b:2\na:1|b:2", "a", "1", true, 2},
      {" a:1|b:2 \n a:1|b:2 ", "b", "2", true, 4},
      {"Assinar:|ResponseTag:x,y", "Assinar", "", true, 2},
      {"Assinar:", "NaoGerarTag", "", false, 1},
      {"", "a", "", false, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Textos) + " / " + C.Nome);
    TVEZuNFSeXConfigParams Params;
    std::istringstream Textos(C.Textos);
    for (std::string Texto; std::getline(Textos, Texto);) Params.AtribuiParams(Texto);
    // For a name with spaces only its existence is compared; the Valor of that case is not used.
    if (std::string_view(C.Nome).find(' ') == std::string_view::npos) {
      EXPECT_EQ(Params.LeValor(C.Nome), C.Valor);
    }
    EXPECT_EQ(Params.ExisteParametro(C.Nome), C.Existe);
    EXPECT_EQ(Params.Linhas().size(), C.Linhas);
  }
}

TEST(ConfigProvedor, ParametroContemTexto) {
  TVEZuNFSeXConfigParams Params;
  Params.AtribuiParams("a:xyz|b:");
  const struct {
    const char* Nome;
    const char* Texto;
    // Name and text both ignore case. An empty search text is not contained in anything, and an
    // absent or empty parameter contains nothing.
    bool Contem;
  } Casos[] = {
      {"a", "X", true}, {"A", "yZ", true}, {"a", "", false},
      {"a", "w", false}, {"c", "x", false}, {"b", "x", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Nome) + " / " + C.Texto);
    EXPECT_EQ(Params.ParametroContem(C.Nome, C.Texto), C.Contem);
  }
}

TEST(ConfigProvedor, EnderecosDeProducao) {
  const TTabelaServicos Tabela = TabelaDoArquivo("enderecos.ini");
  const struct {
    const char* Secao;
    TOperacaoNFSe Servico;
    // Some services borrow an address: the batch query takes the reception's when it has none of
    // its own. With only a cancellation address there is nothing to borrow, so the others stay
    // empty.
    const char* Endereco;
  } Casos[] = {
      {"SoRecepcao", opRecepcionar, "https://a.test/rec"},
      {"SoRecepcao", opConsultarSeqRps, "https://a.test/rec"},
      {"SoRecepcao", opTesteEnvio, "https://a.test/rec"},
      {"SoCancelamento", opCancelarNFSe, "https://b.test/can"},
      {"SoCancelamento", opRecepcionar, ""},
      {"SoCancelamento", opConsultarLote, ""},
      {"RecepcaoSemLote", opConsultarLote, "https://c.test/rec"},
      {"RecepcaoSemLote", opCancelarNFSe, "https://c.test/can"},
      {"SemSecao", opCancelarNFSe, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Secao) + " / " + DescreveServicoNFSe(C.Servico));
    TConfigWebServices W;
    // A full section is loaded first, so the second load must also clear what it does not define.
    // Otherwise SoCancelamento would still show the reception address left from here.
    W.CarregaUrlsProducao(Tabela, "SoRecepcao");
    W.CarregaUrlsProducao(Tabela, C.Secao);
    ASSERT_NE(W.Producao.Endereco(C.Servico), nullptr);
    EXPECT_EQ(*W.Producao.Endereco(C.Servico), C.Endereco);
    EXPECT_EQ(*W.Homologacao.Endereco(C.Servico), "");
  }
}

TEST(ConfigProvedor, EnderecosPreenchidosPorSecao) {
  const TTabelaServicos Tabela = TabelaDoArquivo("enderecos.ini");
  const struct {
    const char* Secao;
    // The single reception address spreads to 23 services, while a cancellation address stays with
    // its own.
    int Preenchidos;
    const char* Endereco;
  } Casos[] = {
      {"SoRecepcao", 23, "https://a.test/rec"},
      {"SoCancelamento", 1, "https://b.test/can"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Secao);
    TConfigWebServices W;
    W.CarregaUrlsProducao(Tabela, C.Secao);
    int Preenchidos = 0;
    // Walks the operations by number, so opConsultarNFSePorChave has to remain the last one; an
    // operation placed after it would not be counted.
    for (int S = 0; S <= static_cast<int>(opConsultarNFSePorChave); ++S) {
      const auto Servico = static_cast<TOperacaoNFSe>(S);
      const std::string* Endereco = W.Producao.Endereco(Servico);
      if (Servico == opGerarLote || Servico == opTodos) {
        EXPECT_EQ(Endereco, nullptr);
        continue;
      }
      ASSERT_NE(Endereco, nullptr);
      if (Endereco->empty()) continue;
      EXPECT_EQ(*Endereco, C.Endereco);
      ++Preenchidos;
    }
    EXPECT_EQ(Preenchidos, C.Preenchidos);
  }
}

TEST(ConfigProvedor, ChavesAvulsasEParametrosDaSecao) {
  const TTabelaServicos Tabela = TabelaDoArquivo("enderecos.ini");
  TConfigWebServices W;
  // The old value proves that the load overwrites the field.
  W.Producao.LinkURL = "antigo";
  W.CarregaLinkUrlProducao(Tabela, "RecepcaoSemLote");
  W.CarregaNameSpaceHomologacao(Tabela, "RecepcaoSemLote");
  W.CarregaSoapActionProducao(Tabela, "RecepcaoSemLote");
  EXPECT_EQ(W.Producao.LinkURL, "https://c.test/nota?n=%NumeroNFSe%");
  EXPECT_EQ(W.Homologacao.NameSpace, "http://c.test/ns");
  EXPECT_EQ(W.Producao.SoapAction, "");
  // This section has no link, and loading it empties the field instead of keeping the previous
  // address.
  W.CarregaLinkUrlProducao(Tabela, "SoRecepcao");
  EXPECT_EQ(W.Producao.LinkURL, "");
  TConfigGeral Geral;
  Geral.CarregaParams(Tabela, "RecepcaoSemLote");
  EXPECT_TRUE(Geral.Params.ExisteParametro("Assinar"));
  EXPECT_EQ(Geral.Params.LeValor("ResponseTag"), "x,y");
}

TEST(ConfigProvedor, TabelasPorServico) {
  TConfigMsgDados Msg;
  TConfigAssinar Assinar;
  TConfigSchemas Schemas;
  const struct {
    TOperacaoNFSe Servico;
    // Null and empty differ: null means the operation has no entry at all, empty that its entry
    // names no element.
    const char* DocElemento;  // nullptr: no element
    bool TemAssinatura;
    bool TemSchema;
  } Casos[] = {
      {opRecepcionar, "EnviarLoteRpsEnvio", true, true},
      {opTesteEnvio, "EnviarLoteRpsEnvio", true, true},
      {opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", true, true},
      {opCancelarNFSe, "Pedido", true, true},
      {opConsultarNFSePorChave, "", true, true},
      {opAbrirSessao, "", false, true},
      {opGerarLote, nullptr, false, false},
      {opTodos, nullptr, false, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(DescreveServicoNFSe(C.Servico));
    const TDocElement* Elemento = Msg.Elemento(C.Servico);
    if (C.DocElemento) {
      ASSERT_NE(Elemento, nullptr);
      EXPECT_EQ(Elemento->DocElemento, C.DocElemento);
    } else {
      EXPECT_EQ(Elemento, nullptr);
    }
    EXPECT_EQ(Assinar.Assina(C.Servico) != nullptr, C.TemAssinatura);
    const std::string* Schema = Schemas.Schema(C.Servico);
    EXPECT_EQ(Schema != nullptr, C.TemSchema);
    if (Schema) {
      EXPECT_EQ(*Schema, "nfse.xsd");
    }
  }
  *Assinar.Assina(opRecepcionarSincrono) = true;
  // The value was written through the returned pointer, so this shows that the pointer reaches the
  // real field, and that synchronous sending uses the batch's signature switch.
  EXPECT_TRUE(Assinar.LoteRps);
  *Schemas.Schema(opTesteEnvio) = "***";
  EXPECT_EQ(Schemas.Teste, "***");
  // Changes the entry in place; a lookup that returned a copy would leave CancelarNFSe untouched.
  Msg.Elemento(opCancelarNFSe)->xmlns = "http://c.test/ns";
  EXPECT_EQ(Msg.CancelarNFSe.xmlns, "http://c.test/ns");
}

}  // namespace
