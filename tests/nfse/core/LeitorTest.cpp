/*
 * Exercises the base note reader at two levels. The LeitorXml tests build a TNFSeRClass on a bare
 * note and check text clean-up, field reading and service item codes. The LeitorDoProvedor tests
 * also pass it a provider, because item parsing, link building and parameter set-up use the
 * provider's general configuration, or run with one at hand. The reader works on the TNFSe it was
 * given, so results are checked in the note, in that configuration or in the reader itself.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NFSeEscritorLeitor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Erros.h"
#include "tests/nfse/comum/ProvedorTeste.h"

using namespace NFSe;
namespace fs = std::filesystem;

namespace {

TEST(LeitorXml, EhNFSeSemPrefixoECaixa) {
  // The check works on raw text: a lone closing tag is enough, so it can run before the text is
  // known to parse. Prefix and letter case are ignored, and an Rps without InfNfse is not a note.
  const struct {
    const char* Texto;
    bool NFSe;
  } Casos[] = {
      {"<ns2:InfNfse>...</ns2:InfNfse>", true},
      {"</INFNFSE>", true},
      {"<Rps><InfRps><Numero>1</Numero></InfRps></Rps>", false},
  };
  TNFSe N;
  TNFSeRClass R(N);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(R.EhNFSe(C.Texto), C.NFSe);
  }
}

TEST(LeitorXml, LimpaTextoDecodificaSoOQueNaoEXmlBemFormado) {
  // Escaped markup is decoded, and a bare ampersand is turned into an entity. A wrapper whose text
  // is an escaped CompNfse is replaced by that content. Text that is already well formed stays
  // untouched, since decoding its &lt; would break it. HTML entities such as &ccedil;, which XML
  // does not define, become characters.
  const struct {
    const char* Texto;
    const char* Limpo;
  } Casos[] = {
      {"&lt;Nfse&gt;A &amp; B&lt;/Nfse&gt;", "<Nfse>A &amp; B</Nfse>"},
      {"A & B", "A &amp; B"},
      {"<x>&lt;CompNfse&gt;&lt;Nfse/&gt;&lt;/CompNfse&gt;</x>", "<CompNfse><Nfse/></CompNfse>"},
      {"<CompNfse><Discriminacao>A &lt; B</Discriminacao></CompNfse>",
       "<CompNfse><Discriminacao>A &lt; B</Discriminacao></CompNfse>"},
      {"<a>texto</a>", "<a>texto</a>"},
      {"&lt;Nfse&gt;&ccedil;&Atilde;o&lt;/Nfse&gt;", "<Nfse>çÃo</Nfse>"},
  };
  TNFSe N;
  TNFSeRClass R(N);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(R.LimpaTexto(C.Texto), C.Limpo);
  }
  // Uses the case by index, so inserting a case before it changes what is tested here. The entity
  // must survive the clean-up and be decoded only by the parser.
  const TArvoreXml Doc = TArvoreXml::Le(R.LimpaTexto(Casos[3].Texto));
  EXPECT_EQ(Doc.Raiz().FilhoLocal("Discriminacao").Texto(), "A < B");
}

TEST(LeitorXml, ItemDeServicoFormatadoEDescrito) {
  TNFSe N;
  TNFSeRClass R(N);
  // Descriptions are empty until the table is loaded.
  EXPECT_EQ(R.DescricaoItemServico("14.01"), "");
  R.CarregaTabelaServicos();
  EXPECT_TRUE(R.TabServicosCarregada);
  const std::string Descricao = R.DescricaoItemServico("14.01");
  EXPECT_FALSE(Descricao.empty());
  // Lookup works with or without the dot.
  EXPECT_EQ(R.DescricaoItemServico("1401"), Descricao);
  // The result is two digits, a dot and two digits. A short code is padded and a missing subitem
  // becomes 01, so 7 gives 07.01 and even empty text gives 00.01. Digits after the fourth are
  // dropped, as in 140101.
  const struct {
    const char* Codigo;
    const char* Formatado;
  } Casos[] = {{"1401", "14.01"}, {"14.01", "14.01"}, {"7", "07.01"}, {"", "00.01"},
               {"140101", "14.01"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(R.FormataItemServico(C.Codigo), C.Formatado);
  }
  // A rate given as a fraction becomes a percentage, 0.05 to 5, while 2 is taken as a percentage
  // already.
  EXPECT_DOUBLE_EQ(R.NormalizaAliquota(0.05), 5);
  EXPECT_DOUBLE_EQ(R.NormalizaAliquota(2), 2);
}

TEST(LeitorXml, LeConteudoELeCnpjCpf) {
  const TArvoreXml Doc = TArvoreXml::Le(
      "<r><Valor> 12.50 </Valor><Data>2024-05-02</Data><Doc><CNPJ> </CNPJ><CPF>123</CPF></Doc>"
      "<Doc2><cnpj>1</cnpj><CNPJ>99</CNPJ></Doc2><x>abc</x></r>");
  TNFSe N;
  TNFSeRClass R(N);
  const TElementoXml Raiz = Doc.Raiz();
  // LeConteudo returns a variant whose alternative follows the field type. std::get throws if it
  // holds another one, so this line checks the type as well as the value.
  EXPECT_DOUBLE_EQ(std::get<double>(R.LeConteudo(Raiz.FilhoLocal("Valor"), tcxDecimal2)), 12.5);
  // A child that does not exist is read as empty text, not as an error.
  EXPECT_EQ(std::get<std::string>(R.LeConteudo(Raiz.FilhoLocal("Falta"), tcxTexto)), "");
  // A blank CNPJ counts as absent and lets the CPF be used. In Doc2 the lowercase cnpj comes first
  // but is passed over, so the tag name is matched with its case.
  EXPECT_EQ(R.LeCnpjCpf(Raiz.FilhoLocal("Doc")), "123");
  EXPECT_EQ(R.LeCnpjCpf(Raiz.FilhoLocal("Doc2")), "99");
  try {
    // This type code makes the reader raise an error that carries the node name and its raw text.
    R.LeConteudo(Raiz.FilhoLocal("x"), static_cast<TipoCampoXml>(23));
    FAIL();
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "Node <x> com conteúdo inválido. abc");
  }
}

TEST(LeitorXml, LayoutSemLeXmlLevantaErroComONomeDaClasse) {
  TNFSe N;
  try {
    // The base class has no layout of its own, so calling LeXml on it must raise an error rather
    // than leave the note silently empty.
    TNFSeRClass(N).LeXml();
    FAIL();
  } catch (const EVEZuNFSeException& E) {
    EXPECT_STREQ(E.what(), "TNFSeRClass.LerXml, não implementado");
  }
}

class LeitorDoProvedor : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing X characters in place, hence the writable string; the
    // finished name is then copied to FPasta.
    std::string Modelo = (fs::temp_directory_path() / "nfseleiXXXXXX").string();
    ASSERT_NE(mkdtemp(Modelo.data()), nullptr);
    FPasta = Modelo;
    // The test factory is registered under proBetha before the component is created over this
    // registry. The city code is assigned last, once the services table and folders are set.
    FRegistro.Registra(TnfseProvedor::proBetha, FabricaTeste<TProvedorTeste>(FRoteiro));
    FComponente = std::make_unique<TVEZuNFSeX>(&FRegistro);
    TConfiguracoesNFSe& Conf = FComponente->Configuracoes();
    Conf.ArquivoChave = (FPasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos(std::string(KV_PASTA_FIXTURES) + "/nfse/provedores.ini");
    Conf.Arquivos().AtribuiPathSalvar((FPasta / "salvar").string());
    Conf.Geral().AtribuiCodigoMunicipio(1000001);
  }
  void TearDown() override {
    // The component goes first, so nothing that uses the folder is alive when it is removed.
    FComponente.reset();
    fs::remove_all(FPasta);
  }
  IVEZuNFSeXProvider& Provedor() { return FComponente->ProvedorSelecionado(); }

  fs::path FPasta;
  TRoteiroTeste FRoteiro;
  // The component keeps a pointer to this registry. Declaring it earlier means it is destroyed
  // later, even if TearDown did not reset the component.
  TRegistroProvedores FRegistro;
  std::unique_ptr<TVEZuNFSeX> FComponente;
};

TEST_F(LeitorDoProvedor, ItensDaDiscriminacao) {
  // Items come either in the Name[value] notation or as a JSON array. Brackets inside ordinary
  // text are not a list. An item with an empty description is not added, yet the text still counts
  // as detailed, so the flag is true with zero items.
  const struct {
    const char* Discriminacao;
    size_t Itens;
    bool Detalhado;
  } Casos[] = {
      {"Serviço [a] prestado", 0, false},
      {"[{Descricao[Consultoria]ItemServico[1701]Quantidade[2]ValorUnitario[50.00]"
       "ValorServico[100.00]ValorBaseCalculo[100.00]Aliquota[2.00]}]",
       1, true},
      {"[{\"Descricao\": \"A\", \"ValorUnitario\": 1.5, \"Quantidade\": 2, \"ValorTotal\": 3},"
       " {\"Descricao\": \"B\", \"ValorUnitario\": 2, \"Quantidade\": 1, \"ValorTotal\": 2}]",
       2, true},
      {"[{Descricao[]ItemServico[1701]}]", 0, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Discriminacao);
    // Starts from the opposite value, so a case passes only if LeItensDiscriminacao really writes
    // the flag.
    Provedor().PegaConfigGeral().DetalharServico = !C.Detalhado;
    TNFSe N;
    N.Servico.Discriminacao = C.Discriminacao;
    TNFSeRClass R(N, &Provedor());
    R.LeItensDiscriminacao();
    EXPECT_EQ(N.Servico.ItemServico.Count(), C.Itens);
    EXPECT_EQ(Provedor().PegaConfigGeral().DetalharServico, C.Detalhado);
  }
  TNFSe N;
  N.Servico.Discriminacao = Casos[1].Discriminacao;
  TNFSeRClass(N, &Provedor()).LeItensDiscriminacao();
  const TItemServicoCollectionItem& I = N.Servico.ItemServico.PegaItem(0);
  EXPECT_EQ(I.Descricao, "Consultoria");
  EXPECT_EQ(I.ItemListaServico, "1701");
  EXPECT_DOUBLE_EQ(I.Quantidade, 2);
  EXPECT_DOUBLE_EQ(I.ValorUnitario, 50);
  // ValorServico feeds the total, and the single ValorBaseCalculo feeds both the general base and
  // the INSS base below.
  EXPECT_DOUBLE_EQ(I.ValorTotal, 100);
  EXPECT_DOUBLE_EQ(I.BaseCalculo, 100);
  EXPECT_DOUBLE_EQ(I.BaseCalculoInss, 100);
  EXPECT_DOUBLE_EQ(I.Aliquota, 2);
  TNFSe J;
  J.Servico.Discriminacao = Casos[2].Discriminacao;
  TNFSeRClass(J, &Provedor()).LeItensDiscriminacao();
  EXPECT_EQ(J.Servico.ItemServico.PegaItem(1).Descricao, "B");
  EXPECT_DOUBLE_EQ(J.Servico.ItemServico.PegaItem(0).ValorUnitario, 1.5);
}

TEST_F(LeitorDoProvedor, LinkDaNota) {
  // A link already in the note is kept. Otherwise the first address in OutrasInformacoes is used,
  // up to the next space; the scheme is recognised in either case and copied as written.
  const struct {
    const char* Link;
    const char* Outras;
    const char* Esperado;
  } Casos[] = {
      {"http://ja.tem", "veja https://x.y/z", "http://ja.tem"},
      {"", "veja https://x.y/z?a=1 e mais", "https://x.y/z?a=1"},
      {"", "HTTP://A.B/c", "HTTP://A.B/c"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Outras);
    TNFSe N;
    N.Link = C.Link;
    N.OutrasInformacoes = C.Outras;
    TNFSeRClass(N, &Provedor()).MontaLinkNFSe();
    EXPECT_EQ(N.Link, C.Esperado);
  }
}

TEST_F(LeitorDoProvedor, ConfiguraParametrosDoLocalDaPrestacao) {
  for (const bool Nao : {false, true}) {
    SCOPED_TRACE(Nao);
    TConfigGeral& Geral = Provedor().PegaConfigGeral();
    // The provider and its configuration outlive each pass, so the parameters are cleared before
    // new ones are assigned.
    Geral.Params = TVEZuNFSeXConfigParams();
    // The parameter has no value: its presence alone turns off printing of the place of service.
    Geral.Params.AtribuiParams(Nao ? "NaoImprimirLocalPrestServ:" : "Outro:");
    Geral.QuebradeLinha = "|";
    TNFSe N;
    TNFSeRClass R(N, &Provedor());
    R.ConfiguraParametros();
    EXPECT_EQ(Geral.ImprimeMunicipioPrestacao, !Nao);
    // The reader takes its line break from the provider's configuration.
    EXPECT_EQ(R.QuebradeLinha, "|");
  }
}

}  // namespace
