// The supplier quotation on its screen over a real database, typed by
// clicks and keys: a new quotation's defaults, the registered suppliers
// asked as a product is chosen, one price row per item and supplier after
// each save (the minimum supplied, the registration's price on a new row
// only), the save's refusals with their tabs, alteration and deletion only
// while every row is open, and a quotation made from three requisitions.
#include "forms/compras/CadCotacao.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/compras/GeraCotacaoPorRequisicao.h"
#include "forms/compras/SelEmissaoCotacao.h"
#include "platform/base/Texto.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCotacao = TDriverSemJanela;
using TTextosCotacao = std::vector<std::string>;

// Quotations numbered by the company from 3; suppliers 10 "ACO NORTE", 11
// "BRASIL FIXADORES" and 12 "CASA DO PARAFUSO" (condition 60, contact 1
// "JOAO"); variant 31 "P01 PARAFUSO" whose product 10 supplies at 4.10 and
// 11 at least 25 at 3.456789 with 5 % IPI; variant 32 "P02 PORCA" without
// suppliers; quotation 5 numbered 3 with a row approved.
const std::vector<std::string> CadastroCotacao{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA) values (1, 1, 3)"
    " matching (FK_EMPRESAS)",
    "update or insert into CONFIGURACAOCOMPRAS (PK, FK_EMPRESAS, LANCAFORNECAUTOMATICOCOTACAO) values (1, 1, 'S')"
    " matching (FK_EMPRESAS)",
    "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
    " select next value for G_PARAMETRONUMERACAO, 1, PK, 'S', 3 from TIPOCADASTRO where DESCRICAO = 'COTAÇÃO'",
    "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSPAGAR, FK_GRUPOEMPRESAS)"
    " values (60, 60, 'TRES VEZES', 3, 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO NORTE', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (11, 11, 'BRASIL FIXADORES', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_CONDICAOPAGAMENTO)"
    " values (12, 12, 'CASA DO PARAFUSO', 'S', 1, 60)",
    "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (30, 12, 1, 'JOAO')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P01', 'PARAFUSO', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (22, 1, 'P02', 'PORCA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'P02', 'PORCA', 'S')",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA)"
    " values (1, 21, 10, 0, 4.10)",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA, ALIQUOTAIPI)"
    " values (2, 21, 11, 25, 3.456789, 5)",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (5, 1, 3, '2026-03-02')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (51, 5, 31, 1, 10, 'PARAFUSO')",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (52, 5, 10)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " QUANTIDADEAPROVADA) values (53, 51, 52, 5, 10, 10)",
};

class CotacaoTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroCotacao);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOCOMPRAS set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // The screen as its open routine shows it on the quotation, Acao run on it, then closed.
  void NaCotacao(int Pk, const std::function<void(TCadCotacao&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadCotacao&>(F));
      F.Close();
    });
    AbreRotinaNomeada("AbreCadCotacao", nullptr, Pk);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverCotacao::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverCotacao::Clica(*C);
  }
  TTextosCotacao Clique(TCustomForm& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, Nome);
    const TTextosCotacao Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab; the messages shown.
  TTextosCotacao Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverCotacao::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverCotacao::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverCotacao::Digita(Texto);
    DriverCotacao::Pressiona(Teclas::VK_TAB);
    const TTextosCotacao Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  static void MostraAba(TCadCotacao& Tela, const char* Aba) {
    auto* Pagina = DriverCotacao::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  static std::string AbaAtiva(TCadCotacao& Tela) {
    auto* Pagina = DriverCotacao::Procura<TTabSheet>(Tela, "TabProdutos");
    return Pagina && Pagina->PageControl()->ActivePage() ? Pagina->PageControl()->ActivePage()->Name() : "";
  }
  // The next quotation the toolbar begins after a save, cancelled.
  void CancelaSeguinte(TCadCotacao& Tela) {
    if (Tela.DataSet().State() != TDataSetState::dsInsert) return;
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  }
  void NovoItem(TCadCotacao& Tela, const char* Produto, const char* Quantidade) {
    MostraAba(Tela, "TabProdutos");
    ASSERT_EQ(Clique(Tela, "BtnInclueItensCotacao"), TTextosCotacao{});
    Digita(Tela, "DbLCBProduto", Produto);
    Digita(Tela, "DBEDQuantidade", Quantidade);
    ASSERT_EQ(Clique(Tela, "BtnGravaItensCotacao"), TTextosCotacao{});
    EncerraInclusao(Tela, Tela.cdsItensCotacao(), "ItensCotacao");
  }
  // The next row the detail's toolbar begins after a save, cancelled.
  void EncerraInclusao(TCadCotacao& Tela, TKvClientDataSet& D, const std::string& Detalhe) {
    if (D.State() != TDataSetState::dsInsert) return;
    EXPECT_EQ(Clique(Tela, "BtnCancela" + Detalhe), TTextosCotacao{});
    D.Last();
  }
  static std::string Fornecedores(TCadCotacao& Tela) {
    std::string R;
    TKvClientDataSet& F = Tela.cdsFornecedorCotacao();
    for (F.First(); !F.Eof(); F.Next()) R += (R.empty() ? "" : " ") + F.FieldByName("FORNECEDOR").AsString();
    return R;
  }
  // The price rows of the quotation: supplier, quantity, price, IPI, total, status.
  TLinhas LinhasPreco(const std::string& Cotacao) {
    return Sessao.Linhas(
        "select I.CODIGOITEM, E.NOME, P.QUANTIDADE, P.VALORUNITARIO, P.ALIQUOTAIPI, P.VALORTOTAL, P.FK_STATUSCOTACAO"
        " from ITENSFORNECEDORCOTACAO P join ITENSCOTACAO I on I.PK = P.FK_ITENSCOTACAO"
        " join COTACAO C on C.PK = I.FK_COTACAO join FORNECEDORCOTACAO F on F.PK = P.FK_FORNECEDORCOTACAO"
        " join ENTIDADES E on E.PK = F.FK_ENTIDADES where C.CODIGO = " +
        Cotacao + " order by I.CODIGOITEM, E.NOME");
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// The company, the buyer and today; choosing P01 asks its two registered
// suppliers, a third is typed with his condition and contact; the save makes
// a row per supplier: 10 x 4.10 = 41.00, the minimum 25 x 3.456789 =
// 86.419725 = 86.42 with the registered IPI, and 10 without a price for the
// supplier without registration. The suppliers' answers then typed (3.90 and
// 2.50) survive the next save, the quantity following the item: 12 x 3.90 =
// 46.80, 25 x 3.456789 still 86.42, 12 x 2.50 = 30.00, still one row each.
TEST_F(CotacaoTela, LinhasDePrecoPorItemEFornecedor) {
  int Pk = 0;
  NaCotacao(0, [&](TCadCotacao& Tela) {
    EXPECT_EQ(Tela.Caption().rfind("Cadastro de Cotação", 0), 0u) << Tela.Caption();
    Clica(Tela, "BtnInclue");
    TKvClientDataSet& C = Tela.DataSet();
    ASSERT_EQ(C.State(), TDataSetState::dsInsert);
    EXPECT_EQ(C.FieldByName("FK_EMPRESAS").AsInteger(), 1);
    EXPECT_EQ(C.FieldByName("FK_USUARIOS").AsInteger(), KvAmbiente().iPkUsuario);
    EXPECT_EQ(C.FieldByName("USUARIOCOTACAO").AsString(), "ADMINISTRADOR");
    EXPECT_EQ(C.FieldByName("DATAEMISSAO").AsDateTime(), Date());
    NovoItem(Tela, "P01", "10");
    EXPECT_EQ(Tela.cdsItensCotacao().FieldByName("DESCRICAOPRODUTO").AsString(), "PARAFUSO");
    EXPECT_EQ(Tela.cdsItensCotacao().FieldByName("CODIGOITEM").AsInteger(), 1);
    EXPECT_EQ(Fornecedores(Tela), "ACO NORTE BRASIL FIXADORES");
    MostraAba(Tela, "TabFornecedores");
    ASSERT_EQ(Clique(Tela, "BtnInclueFornecedoresCotacao"), TTextosCotacao{});
    Digita(Tela, "DbLCBFornecedor", "12");
    Digita(Tela, "DbLCBContato", "1");
    TKvClientDataSet& F = Tela.cdsFornecedorCotacao();
    EXPECT_EQ(F.FieldByName("FORNECEDOR").AsString(), "CASA DO PARAFUSO");
    EXPECT_EQ(F.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger(), 60);
    EXPECT_EQ(F.FieldByName("CONTATO").AsString(), "JOAO");
    ASSERT_EQ(Clique(Tela, "BtnGravaFornecedoresCotacao"), TTextosCotacao{});
    EncerraInclusao(Tela, F, "FornecedoresCotacao");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosCotacao{});
    CancelaSeguinte(Tela);
  });
  EXPECT_EQ(Sessao.Valor("select CODIGO from COTACAO where PK <> 5"), "4");
  EXPECT_EQ(LinhasPreco("4"), (TLinhas{{"1", "ACO NORTE", "10.000000", "4.100000", "null", "41.00", "1"},
                                       {"1", "BRASIL FIXADORES", "25.000000", "3.456789", "5.00", "86.42", "1"},
                                       {"1", "CASA DO PARAFUSO", "10.000000", "null", "null", "0.00", "1"}}));
  Pk = std::stoi(Sessao.Valor("select PK from COTACAO where CODIGO = 4"));
  // The answers the suppliers gave, as the quotation entry writes them.
  Sessao.Executa({"update ITENSFORNECEDORCOTACAO P set VALORUNITARIO = 3.90 where exists (select 1 from"
                  " FORNECEDORCOTACAO F where F.PK = P.FK_FORNECEDORCOTACAO and F.FK_ENTIDADES = 10 and F.FK_COTACAO = " +
                      std::to_string(Pk) + ")",
                  "update ITENSFORNECEDORCOTACAO P set VALORUNITARIO = 2.50 where exists (select 1 from"
                  " FORNECEDORCOTACAO F where F.PK = P.FK_FORNECEDORCOTACAO and F.FK_ENTIDADES = 12 and F.FK_COTACAO = " +
                      std::to_string(Pk) + ")"});
  NaCotacao(Pk, [&](TCadCotacao& Tela) {
    ASSERT_EQ(Clique(Tela, "BtnAltera"), TTextosCotacao{});
    ASSERT_TRUE(Tela.DataSet().EmEdicao());
    MostraAba(Tela, "TabProdutos");
    ASSERT_EQ(Clique(Tela, "BtnAlteraItensCotacao"), TTextosCotacao{});
    Digita(Tela, "DBEDQuantidade", "12");
    ASSERT_EQ(Clique(Tela, "BtnGravaItensCotacao"), TTextosCotacao{});
    EncerraInclusao(Tela, Tela.cdsItensCotacao(), "ItensCotacao");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosCotacao{});
    CancelaSeguinte(Tela);
  });
  EXPECT_EQ(LinhasPreco("4"), (TLinhas{{"1", "ACO NORTE", "12.000000", "3.900000", "null", "46.80", "1"},
                                       {"1", "BRASIL FIXADORES", "25.000000", "3.456789", "5.00", "86.42", "1"},
                                       {"1", "CASA DO PARAFUSO", "12.000000", "2.500000", "null", "30.00", "1"}}));
}

// No items: "Produtos" comes forward; items but no supplier (none asked
// without LancaFornecAutomaticoCotacao): "Fornecedores"; nothing saved.
TEST_F(CotacaoTela, GravacaoRecusadaSemProdutosOuFornecedores) {
  Configura("LANCAFORNECAUTOMATICOCOTACAO = 'N'");
  NaCotacao(0, [&](TCadCotacao& Tela) {
    Clica(Tela, "BtnInclue");
    MostraAba(Tela, "TabFornecedores");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosCotacao{"Não existem produtos definidos para a Cotação."});
    EXPECT_EQ(AbaAtiva(Tela), "TabProdutos");
    NovoItem(Tela, "P01", "10");
    EXPECT_EQ(Fornecedores(Tela), "");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosCotacao{"Não existem fornecedores definidos para a Cotação."});
    EXPECT_EQ(AbaAtiva(Tela), "TabFornecedores");
    EXPECT_TRUE(Tela.DataSet().EmEdicao());
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from COTACAO"), "1");
}

// A quotation with an approved row: "Altera" and "Exclue" refused, each
// with its own text, the printout opened on it; a number of another
// quotation refused.
TEST_F(CotacaoTela, CotacaoComLinhaAprovadaNaoMuda) {
  NaCotacao(5, [&](TCadCotacao& Tela) {
    EXPECT_EQ(Clique(Tela, "BtnAltera"), TTextosCotacao{"Existem Status de Itens diferente de \"Em aberto\""});
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
    EXPECT_EQ(Clique(Tela, "BtnExclue"), TTextosCotacao{"Existem Status de Itens diferente de \"Em Aberto\""});
    // The print button opens the quotations' printout on this one.
    bool Imprimiu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TSelEmissaoCotacao&>(F);
      Imprimiu = true;
      EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoInicial->LeText()), "3");
      EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoFinal->LeText()), "3");
      F.Close();
    });
    Clica(Tela, "BtnImprime");
    EXPECT_TRUE(Imprimiu);
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSFORNECEDORCOTACAO where PK = 53"), "1");
  Sessao.Executa({"delete from PARAMETRONUMERACAO"});
  NaCotacao(0, [&](TCadCotacao& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(Digita(Tela, "DBEDCodigo", "3"), TTextosCotacao{"Código já existe"});
    EXPECT_EQ(Digita(Tela, "DBEDCodigo", "9"), TTextosCotacao{});
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Three requisitions of P01 picked with "+": a new quotation with three
// items numbered 1 to 3, its registered suppliers asked once, each
// requisition linked to its own item by the save; the one of another
// company and the quoted one never listed.
TEST_F(CotacaoTela, CotacaoPelasRequisicoesLigaCadaUmaAoSeuItem) {
  Sessao.Executa(
      {"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
       "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO,"
       " OBSERVACAO) values (61, 1, 31, 1, '2026-03-01', 4, 'PARAFUSO DA LINHA 1', 'URGENTE')",
       "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
       " values (62, 1, 31, 2, '2026-03-02', 6, 'PARAFUSO DA LINHA 2')",
       "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
       " values (63, 1, 31, 3, '2026-03-03', 9, 'PARAFUSO DA LINHA 3')",
       "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO,"
       " FK_ITENSCOTACAO) values (64, 1, 31, 4, '2026-03-03', 9, 'COTADA', 51)",
       "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
       " values (65, 2, 31, 1, '2026-03-01', 2, 'DA OUTRA EMPRESA')"});
  NaCotacao(0, [&](TCadCotacao& Tela) {
    bool Escolheu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TGeraCotacaoPorRequisicao&>(F);
      EXPECT_EQ(F.Caption(), "Gera Cotação por Requisição de Compra");
      Clica(D, "BtnPesquisa");
      std::string Codigos;
      for (D.cdsRequisicao.First(); !D.cdsRequisicao.Eof(); D.cdsRequisicao.Next())
        Codigos += D.cdsRequisicao.FieldByName("CODIGO").AsString() + " ";
      EXPECT_EQ(Codigos, "1 2 3 ");
      DriverCotacao::Clica(*D.DBGRequisicoes);
      DriverCotacao::Pressiona(Teclas::VK_ADD);
      D.cdsRequisicao.First();
      DriverCotacao::Pressiona(Teclas::VK_SPACE);
      EXPECT_EQ(D.cdsRequisicao.FieldByName("CalcMarcado").AsString(), " ");
      DriverCotacao::Pressiona(Teclas::VK_SPACE);
      Clica(D, "BtnConfirma");
      Escolheu = D.ModalResult() == mrOk;
    });
    Clica(Tela, "BtnGeraPorRequisicao");
    ASSERT_TRUE(Escolheu);
    ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    TKvClientDataSet& I = Tela.cdsItensCotacao();
    std::string Itens;
    for (I.First(); !I.Eof(); I.Next())
      Itens += I.FieldByName("CODIGOITEM").AsString() + ":" + I.FieldByName("DESCRICAOPRODUTO").AsString() + ":" +
               I.FieldByName("QUANTIDADE").AsBCD().ComEscala(3).ParaTexto() + ":" +
               I.FieldByName("OBSERVACAO").AsString() + " ";
    EXPECT_EQ(Itens, "1:PARAFUSO DA LINHA 1:4.000:URGENTE 2:PARAFUSO DA LINHA 2:6.000: 3:PARAFUSO DA LINHA 3:9.000: ");
    EXPECT_EQ(Fornecedores(Tela), "ACO NORTE BRASIL FIXADORES");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosCotacao{});
    CancelaSeguinte(Tela);
  });
  EXPECT_EQ(Sessao.Linhas("select R.PK, I.CODIGOITEM from REQUISICAOCOMPRA R"
                          " left join ITENSCOTACAO I on I.PK = R.FK_ITENSCOTACAO order by R.PK"),
            (TLinhas{{"61", "1"}, {"62", "2"}, {"63", "3"}, {"64", "1"}, {"65", "null"}}));
  // Two rows per item, the minimum 25 above each requisition's quantity.
  EXPECT_EQ(LinhasPreco("4"), (TLinhas{{"1", "ACO NORTE", "4.000000", "4.100000", "null", "16.40", "1"},
                                       {"1", "BRASIL FIXADORES", "25.000000", "3.456789", "5.00", "86.42", "1"},
                                       {"2", "ACO NORTE", "6.000000", "4.100000", "null", "24.60", "1"},
                                       {"2", "BRASIL FIXADORES", "25.000000", "3.456789", "5.00", "86.42", "1"},
                                       {"3", "ACO NORTE", "9.000000", "4.100000", "null", "36.90", "1"},
                                       {"3", "BRASIL FIXADORES", "25.000000", "3.456789", "5.00", "86.42", "1"}}));
}

// A supplier taken out of a saved quotation takes its price rows off the
// item's grid at once; a cancel brings both back, and a save keeps only the
// other supplier's row.
TEST_F(CotacaoTela, FornecedorExcluidoLevaSuasLinhasDePreco) {
  const auto PrecosNaGrade = [](TCadCotacao& Tela) {
    std::string R;
    TKvClientDataSet& P = Tela.cdsItensFornecedorCotacao();
    for (P.First(); !P.Eof(); P.Next()) R += (R.empty() ? "" : " ") + P.FieldByName("FORNECEDOR").AsString();
    return R;
  };
  NaCotacao(0, [&](TCadCotacao& Tela) {
    Clica(Tela, "BtnInclue");
    NovoItem(Tela, "P01", "10");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosCotacao{});
    CancelaSeguinte(Tela);
  });
  const int Pk = std::stoi(Sessao.Valor("select PK from COTACAO where CODIGO = 4"));
  NaCotacao(Pk, [&](TCadCotacao& Tela) {
    const auto ExcluiBrasilFixadores = [&] {
      ASSERT_EQ(Clique(Tela, "BtnAltera"), TTextosCotacao{});
      MostraAba(Tela, "TabFornecedores");
      ASSERT_TRUE(Tela.cdsFornecedorCotacao().Locate("FORNECEDOR", {TValor::Texto("BRASIL FIXADORES")}, 0));
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnExclueFornecedoresCotacao");
      EXPECT_EQ(Fornecedores(Tela), "ACO NORTE");
      Tela.cdsItensCotacao().First();
      EXPECT_EQ(PrecosNaGrade(Tela), "ACO NORTE");
    };
    Tela.cdsItensCotacao().First();
    ASSERT_EQ(PrecosNaGrade(Tela), "ACO NORTE BRASIL FIXADORES");
    // Cancelled, the supplier comes back with its rows.
    ExcluiBrasilFixadores();
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    EXPECT_EQ(Fornecedores(Tela), "ACO NORTE BRASIL FIXADORES");
    Tela.cdsItensCotacao().First();
    EXPECT_EQ(PrecosNaGrade(Tela), "ACO NORTE BRASIL FIXADORES");
    ExcluiBrasilFixadores();
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosCotacao{});
    Tela.cdsItensCotacao().First();
    EXPECT_EQ(PrecosNaGrade(Tela), "ACO NORTE");
  });
  EXPECT_EQ(LinhasPreco("4"), (TLinhas{{"1", "ACO NORTE", "10.000000", "4.100000", "null", "41.00", "1"}}));
}
