// The availability queries over the server and a real database: the
// balances shown by ConsideraEstoqueEmpenhado, the pick only when allowed,
// the search refused without a filter, the price table fixed by the caller,
// the documents pop-up, the customer's list, and the stock form with its
// grid and the password asked on closing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/ConProdutosDisponivelVendas.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Stock 1 for sale with 10 of grid item 101 "Caneta Azul" (product 1) and
// a reserved order of 4 of it; grid item 201 "Lapis HB" (product 2) with 3.
// Tables 1 and 2; customer 10 has his code for product 2. Quantities with
// three decimals (the larger of entry and exit), values with two.
class DisponivelVendasTelas : public ::testing::Test {
public:
  void SetUp() override {
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'UN', 'UNIDADE')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, FK_TIPOPRODUTO, ATIVO)"
        " values (1, 1, 'CAN', 'CANETA', 1, 1, 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, FK_TIPOPRODUTO, ATIVO)"
        " values (2, 1, 'LAP', 'LAPIS', 1, 1, 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (101, 1, 'CAN-AZ', 'Caneta Azul', 'CANETA AZUL', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (102, 1, 'CAN-VM', 'Caneta Vermelha', 'CANETA VERMELHA', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (201, 2, 'LAP-HB', 'Lapis HB', 'S')",
        "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
        "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
        " TIPOENTRADASAIDA, QUANTIDADE) values (1, 1, 1, 101, '2024-01-10', 1, 'E', 10)",
        "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
        " TIPOENTRADASAIDA, QUANTIDADE) values (2, 1, 1, 201, '2024-01-10', 1, 'E', 3)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (1, 1, 4, '2024-02-01')",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (1, 1, 101, 4)",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATUALIZAPORGRADE)"
        " values (1, 1, 1, 'VAREJO', 'N')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATUALIZAPORGRADE)"
        " values (2, 1, 2, 'ATACADO', 'N')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 1, 3.5)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 1, 2, 3)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (1, 10, 2, 'X-LAP')",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
        " CASASDECIMAISVALORES, GRADEPRODUTO) values (1, 1, 3, 2, 2, 'S') matching (PK)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1) matching (PK)",
    });
    Empenho("N");
  }

  void Empenho(const char* Considera) {
    Sessao.Executa({std::string("update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, CONSIDERAESTOQUEEMPENHADO)"
                                " values (1, 1, '") + Considera + "') matching (PK)"});
    RecarregaConfiguracaoLoja();
  }

  // Pesquisa clicked, its wait window let run.
  void Pesquisa(TConProdutosDisponivelVendas& Lista, const std::string& Expressao) {
    Driver::Clica(*Lista.EDExpressaoPesquisa);
    Driver::Digita(Expressao);
    Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Procura<TTimer>(F, "Timer")->Dispara(); });
    Driver::Clica(*Lista.BtnPesquisa);
  }

  // The general list opened, searched for "caneta azul" and handled by Acao.
  int NaLista(bool PermiteSelecao, int Tabela, const std::function<void(TConProdutosDisponivelVendas&)>& Acao) {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Lista = dynamic_cast<TConProdutosDisponivelVendas&>(F);
      Pesquisa(Lista, "caneta azul");
      Acao(Lista);
    });
    return AbreConProdutosDisponivelVendas(nullptr, PermiteSelecao, Tabela);
  }

  static std::string Texto(const TCustomEdit& Edit) { return Utf8::Apara(Edit.Text()); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// 10 physical and 4 committed: the grid's "Saldo" by the setting, the
// balance below always net of the commitments.
TEST_F(DisponivelVendasTelas, SaldoPeloEstoqueEmpenhado) {
  const struct {
    const char* Considera;
    const char* Grade;
  } Casos[] = {{"N", "10,000"}, {"S", "6,000"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Considera);
    Empenho(C.Considera);
    std::string Linha;
    NaLista(true, 0, [&](TConProdutosDisponivelVendas& L) {
      TKvClientDataSet& D = L.cdsConProdutosDisponivelVendas;
      ASSERT_EQ(D.RecordCount(), 1);
      Linha = D.FieldByName("CODIGOPRODUTO").AsString() + " " + D.FieldByName("PRECODEFAULT").DisplayText() + " " +
              D.FieldByName("CalcSaldoDispVenda").DisplayText() + " | " + Texto(*L.DBENSaldoFisico) + " - " +
              Texto(*L.DBENSaldoEmpenhado) + " = " + Texto(*L.DBENSaldo);
      EXPECT_TRUE(L.DBGProdutos->Focused());
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    EXPECT_EQ(Linha, std::string("CAN-AZ 3,50 ") + C.Grade + " | 10,000 - 4,000 = 6,000");
  }
}

// A double click or Enter picks the row only when the caller allows it.
TEST_F(DisponivelVendasTelas, EscolheSoComPermiteSelecao) {
  const struct {
    bool Permite;
    bool Duplo;
    int Esperado;
  } Casos[] = {{false, true, 0}, {true, true, 101}, {false, false, 0}, {true, false, 101}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Permite) + std::to_string(C.Duplo));
    bool Aberta = false;
    EXPECT_EQ(NaLista(C.Permite, 0,
                      [&](TConProdutosDisponivelVendas& L) {
                        if (C.Duplo) L.DBGProdutos->ClicaLinha(0, true);
                        else Driver::Pressiona(Teclas::VK_RETURN);
                        Aberta = L.ModalResult() == mrNone;
                        if (Aberta) Driver::Pressiona(Teclas::VK_ESCAPE);
                      }),
              C.Esperado);
    EXPECT_EQ(Aberta, !C.Permite);
  }
}

// Without group kind, group, brand or expression nothing is searched.
TEST_F(DisponivelVendasTelas, PesquisaSemFiltroRecusada) {
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& L = dynamic_cast<TConProdutosDisponivelVendas&>(F);
    Driver::Clica(*L.BtnPesquisa);
    EXPECT_FALSE(L.cdsConProdutosDisponivelVendas.Active());
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreConProdutosDisponivelVendas(nullptr, true, 0);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Nenhuma Opção de Pesquisa informada. Deve-se informar Tipo de Grupo "
                                                "de Produtos, Grupo de Produtos, Marca e/ou Expressão de Pesquisa."});
}

// The caller's table is shown and cannot be changed; its price is listed.
TEST_F(DisponivelVendasTelas, TabelaDoChamadorFixa) {
  std::string Preco, Tabela;
  bool SoLeitura = false;
  NaLista(true, 2, [&](TConProdutosDisponivelVendas& L) {
    Preco = L.cdsConProdutosDisponivelVendas.FieldByName("PRECODEFAULT").DisplayText();
    Driver::Clica(*L.DBLCTabelaPreco);
    Driver::Digita("1");
    Driver::Pressiona(Teclas::VK_TAB);
    Tabela = Utf8::Apara(L.DBLCTabelaPreco->LeText());
    SoLeitura = L.DBLCTabelaPreco->ReadOnly();
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_EQ(Preco, "3,00");
  EXPECT_EQ(Tabela, "2");
  EXPECT_TRUE(SoLeitura);
}

// The pop-up lists the documents after "Cadastro do Produto", by their
// description or else their file name, made again each time it opens; a
// missing file or a program is not opened.
TEST_F(DisponivelVendasTelas, DocumentosNoMenuDaGrade) {
  const std::filesystem::path Pasta = std::filesystem::temp_directory_path() / ("docs-disp-" + std::to_string(getpid()));
  std::filesystem::create_directories(Pasta);
  const std::string Programa = (Pasta / "roda.sh").string();
  std::ofstream(Programa) << "#!/bin/sh\n";
  std::filesystem::permissions(Programa, std::filesystem::perms::owner_all);
  Sessao.Executa({"insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, ARQUIVO, DESCRICAO) values (1, 1, '/nao/existe.pdf', 'Ficha')",
                  "insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, ARQUIVO) values (2, 1, '" + Programa + "')"});
  std::vector<std::string> Itens;
  NaLista(true, 0, [&](TConProdutosDisponivelVendas& L) {
    L.PmProdutos->Popup(10, 10);
    L.PmProdutos->Popup(10, 10);
    for (const TMenuItem* I : L.PmProdutos->Items()->Items()) Itens.push_back(I->Caption());
    L.PmProdutos->Items()->Items()[2]->Click();
    L.PmProdutos->Items()->Items()[3]->Click();
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  std::filesystem::remove_all(Pasta);
  EXPECT_EQ(Itens, (std::vector<std::string>{"Cadastro do Produto", "-", "Ficha", "roda.sh"}));
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Arquivo não localizado.", "Arquivo não localizado."}));
}

// "Ir Produto" opens the row's product and gives the grid the focus back.
TEST_F(DisponivelVendasTelas, IrProdutoAbreOCadastro) {
  TRotinasGravadas Rotinas;
  NaLista(true, 0, [&](TConProdutosDisponivelVendas& L) {
    Driver::Clica(*L.BtnProduto);
    EXPECT_TRUE(L.DBGProdutos->Focused());
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{"AbreCadProdutos 1 0"});
}

// The customer's list opens on the caller's customer with his own codes
// and answers the row picked.
TEST_F(DisponivelVendasTelas, ListaDoCliente) {
  std::string Linha;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& L = dynamic_cast<TConProdutosDisponivelCliente&>(F);
    TKvClientDataSet& D = L.cdsConProdutosDisponivelVendas;
    ASSERT_EQ(D.RecordCount(), 1);
    Linha = D.FieldByName("CODIGOPRODUTOCLIENTE").AsString() + " " + D.FieldByName("CalcSaldoDispVenda").DisplayText();
    L.DBGProdutos->ClicaLinha(0, true);
  });
  EXPECT_EQ(AbreConProdutosDisponivelCliente(nullptr, 10), 201);
  EXPECT_EQ(Linha, "X-LAP 3,000");
}

// The stock form: the caller's grid item with its balance net of the
// commitments and its price; "Grade" lists every grid item of the product.
TEST_F(DisponivelVendasTelas, EstoqueEGradeDoProduto) {
  std::string Estoque, Grade;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& E = dynamic_cast<TConEstoqueDisponivelVendas&>(F);
    Estoque = Texto(*E.MDescricao) + " " + Texto(*E.ENSaldoEstoque) + " " + Texto(*E.ENPreco);
    Janelas.QuandoAbrir([](TCustomForm& A) { Driver::Procura<TTimer>(A, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& G) {
      TKvClientDataSet& D = dynamic_cast<TConGradeDisponivelVenda&>(G).cdsGradeDisponivelVenda;
      for (D.First(); !D.Eof(); D.Next())
        Grade += D.FieldByName("CODIGOPRODUTO").AsString() + " " + D.FieldByName("SALDODISPONIVELVENDAS").DisplayText() +
                 " " + D.FieldByName("PRECODEFAULT").DisplayText() + "|";
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    Driver::Clica(*E.BtnGrade);
    Driver::Clica(*E.BtnSair);
  });
  AbreConEstoqueDisponivelVendas(nullptr, false, 101, 2);
  EXPECT_EQ(Estoque, "CANETA AZUL 6,000 3,00");
  EXPECT_EQ(Grade, "CAN-AZ 6,000 3,50|CAN-VM 0,000 3,50|");
}

// Opened from the menu with SolicitaSenhaDispVenda "S", closing asks for a
// login: cancelled, the form stays open.
TEST_F(DisponivelVendasTelas, SenhaAoFecharCanceladaMantemAberta) {
  Sessao.Executa({"update CONFIGURACAOLOJA set SOLICITASENHADISPVENDA = 'S'"});
  RecarregaConfiguracaoLoja();
  bool AbertaAposCancelar = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& E = dynamic_cast<TConEstoqueDisponivelVendas&>(F);
    Janelas.QuandoAbrir([](TCustomForm& Senha) { Senha.SetModalResult(mrCancel); });
    Driver::Clica(*E.BtnSair);
    AbertaAposCancelar = E.ModalResult() == mrNone && Janelas.Mostrados().back().Classe == "TLibSenhaOpcional";
    Sessao.Executa({"update CONFIGURACAOLOJA set SOLICITASENHADISPVENDA = 'N'"});
    RecarregaConfiguracaoLoja();
    Driver::Clica(*E.BtnSair);
  });
  AbreConEstoqueDisponivelVendas(nullptr, true, 0, 0);
  EXPECT_TRUE(AbertaAposCancelar);
}

}  // namespace
