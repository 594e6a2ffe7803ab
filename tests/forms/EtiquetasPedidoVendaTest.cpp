// The labels of sales order items over a real database, driven headless:
// the order opened from its form marked with its items and their labels,
// one label per unit or one per item, marks and their labels, the copy, the
// refusal with nothing marked, and the labels printed by the real label
// generator on a text layout into a folder queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/EmissaoEtiquetasPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Order 30 (number 3, MARIA) with item 1 of 3 units (P01) and item 2 of 2
// (P02); order 31 (number 4) with item 1 of 1; order 32 cancelled. The
// label layout 70 of the order-item kind prints the product code, the
// label's number, the item's count and the quantity on one line.
class EtiquetasPedidoVenda : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (10, 1, 10, 'MARIA', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P', 'P', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'UM', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 21, 'P02', 'DOIS', 'S')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
        " values (30, 1, 10, 3, 1, '2026-03-01')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
        " values (31, 1, 10, 4, 1, '2026-03-02')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
        " values (32, 1, 10, 5, 3, '2026-03-03')",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO)"
        " values (301, 30, 1, 31, 3, 'UM')",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO)"
        " values (302, 30, 2, 32, 2, 'DOIS')",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO)"
        " values (311, 31, 1, 31, 1, 'UM')",
        "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (7, 'Itens de Pedido de Venda',"
        " 'select I.PK, G.CODIGOPRODUTO, P.NUMEROPEDIDOVENDA, I.CODIGOITEM, 0 as NUMERODAETIQUETA,"
        " 0 as NUMEROTOTALETIQUETAS, 0 as QUANTIDADENAETIQUETA from ITENSPEDIDOVENDA I"
        " join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS"
        " where I.PK = :iPk')",
        "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
        " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA,"
        " PAPELCARTA, ESPACOENTRECARREIRAS, TEMPERATURA) values (70, 70, 'ITENS', 7, 1, 1, 60, 1, 66, 6, 'N', 0, 0, 0,"
        " 'N', 0, 7)",
        Campo(701, 0, "CODIGOPRODUTO"),
        Campo(702, 10, "NUMERODAETIQUETA"),
        Campo(703, 15, "NUMEROTOTALETIQUETAS"),
        Campo(704, 20, "QUANTIDADENAETIQUETA"),
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (1, 1, 'epson lx-300', 1, 0)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, CRIAETIQUETASPELAQTDE) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
    });
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    RecarregaConfiguracaoLoja();
  }

  static std::string Campo(int Pk, int Coluna, const char* Nome) {
    return "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO,"
           " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) values (" +
           std::to_string(Pk) + ", 70, 0, " + std::to_string(Coluna) + ", '" + Nome + "', 1, 3, 0, 0, 0, 'N', 'N', 'N')";
  }

  // The current item's labels as "number:quantity", in order.
  static std::string Etiquetas(TEmissaoEtiquetasPedidoVenda& F) {
    TKvClientDataSet& E = F.cdsEtiquetas;
    std::string R;
    for (E.First(); !E.Eof(); E.Next())
      R += (R.empty() ? "" : " ") + E.FieldByName("NumeroDaEtiqueta").AsString() + ":" +
           E.FieldByName("QuantidadeNaEtiqueta").AsString();
    return R;
  }
  static std::string Pedidos(TEmissaoEtiquetasPedidoVenda& F) {
    std::string R;
    for (int I = 1; I <= F.cdsPedidos.RecordCount(); ++I)
      F.cdsPedidos.LeRegistro(I, [&] { R += (R.empty() ? "" : " ") + F.cdsPedidos.FieldByName("PK").AsString(); });
    return R;
  }
  static void Item(TEmissaoEtiquetasPedidoVenda& F, int Codigo) {
    Driver::Clica(*F.DBGItens);
    Driver::Pressiona(Teclas::VK_HOME);
    while (F.cdsItens.FieldByName("CODIGOITEM").AsInteger() != Codigo && !F.cdsItens.Eof())
      Driver::Pressiona(Teclas::VK_DOWN);
  }

  void NoDialogo(int Pedido, std::function<void(TEmissaoEtiquetasPedidoVenda&)> Acao) {
    bool Abriu = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      Abriu = true;
      auto& F = dynamic_cast<TEmissaoEtiquetasPedidoVenda&>(Form);
      EXPECT_EQ(F.Caption(), "Emissão de Etiquetas de Pedido de Venda");
      Acao(F);
      Driver::Clica(*F.BtnSair);
    });
    AbreEmissaoEtiquetasPedidoVenda(nullptr, Pedido);
    EXPECT_TRUE(Abriu);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

// Opened on order 30: only it, marked with its items, one label of 1 per
// unit; unmarking the order drops them all; printed in order of items and
// labels with each label's number and the item's count.
TEST_F(EtiquetasPedidoVenda, AbertoPeloPedidoEImpresso) {
  NoDialogo(30, [&](TEmissaoEtiquetasPedidoVenda& F) {
    EXPECT_EQ(Pedidos(F), "30");
    EXPECT_TRUE(F.PedidoMarcado());
    Item(F, 1);
    EXPECT_TRUE(F.ItemMarcado());
    EXPECT_EQ(Etiquetas(F), "1:1 2:1 3:1");
    Item(F, 2);
    EXPECT_EQ(Etiquetas(F), "1:1 2:1");
    Driver::Clica(*F.DbLCBConfiguracaoEtiquetas->Edit());
    Driver::Digita("70");
    Driver::Pressiona(Teclas::VK_TAB);
    // The wait window "Gerando Etiquetas" runs its work, then the print set-up.
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Amb.Configura();
    Driver::Clica(*F.BtnImprime);
    EXPECT_TRUE(Amb.Mensagens().empty());
    Driver::Clica(*F.DBGPedidos);
    Driver::Pressiona(Teclas::VK_SPACE);
    EXPECT_FALSE(F.PedidoMarcado());
    EXPECT_EQ(Etiquetas(F), "");
    Item(F, 1);
    EXPECT_EQ(Etiquetas(F), "");
    Amb.Roteiro.Responde("Sim");
  });
  const std::string Job = Amb.Filas.Trabalho(1);
  std::vector<std::string> Linhas;
  for (size_t P = Job.find("P0"); P != std::string::npos; P = Job.find("P0", P + 1)) {
    std::string L = Job.substr(P, 25);
    while (!L.empty() && (L.back() == ' ' || L.back() == '\r' || L.back() == '\n')) L.pop_back();
    Linhas.push_back(L.substr(0, L.find('\r')));
  }
  // Code, the label's number, the item's count of labels, the quantity.
  EXPECT_EQ(Linhas, (std::vector<std::string>{"P01         1    3    1", "P01         2    3    1",
                                              "P01         3    3    1", "P02         1    2    1",
                                              "P02         2    2    1"}))
      << Job;
}

// Without CriaEtiquetasPelaQtde one label holds the item; a second starts
// at 0; copying 2 from label 1 numbers 2 and 3 with its values; a cancelled
// order is never listed; nothing marked, nothing printed.
TEST_F(EtiquetasPedidoVenda, UmaEtiquetaPorItemECopia) {
  Sessao.Executa({"update CONFIGURACAOGERAL set CRIAETIQUETASPELAQTDE = 'N'"});
  RecarregaConfiguracaoLoja();
  NoDialogo(0, [&](TEmissaoEtiquetasPedidoVenda& F) {
    Driver::Clica(*F.BtnPesquisa);
    EXPECT_EQ(Pedidos(F), "30 31");
    Driver::Clica(*F.DbLCBConfiguracaoEtiquetas->Edit());
    Driver::Digita("70");
    Driver::Pressiona(Teclas::VK_TAB);
    Driver::Clica(*F.BtnImprime);
    EXPECT_EQ(Amb.Mensagens().back(), "Não há registros selecionados");
    Driver::Clica(*F.DBGPedidos);
    Driver::Pressiona(Teclas::VK_SPACE);
    Item(F, 1);
    EXPECT_EQ(Etiquetas(F), "1:3");
    Driver::Clica(*F.BarEtiquetas->Botao(TKvCustomToolBarDetalhe::bInclue));
    Driver::Clica(*F.BarEtiquetas->Botao(TKvCustomToolBarDetalhe::bGrava));
    if (F.cdsEtiquetas.State() == TDataSetState::dsInsert)
      Driver::Clica(*F.BarEtiquetas->Botao(TKvCustomToolBarDetalhe::bCancela));
    EXPECT_EQ(Etiquetas(F), "1:3 2:0");
    Driver::Clica(*F.DBGEtiquetas);
    Driver::Pressiona(Teclas::VK_HOME);
    Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
      auto& D = dynamic_cast<TAlteraValor&>(Form);
      EXPECT_EQ(D.Caption(), "Qtde Etiquetas a Criar");
      Driver::Digita("2");
      Driver::Clica(*D.BtnConfirma);
    });
    Driver::Clica(*F.BtnCopiaEtiqueta);
    EXPECT_EQ(Etiquetas(F), "1:3 2:0 3:3 4:3");
    EXPECT_EQ(F.TotalEtiquetas(), 4);
    Amb.Roteiro.Responde("Sim");
  });
  EXPECT_EQ(Amb.Filas.Trabalho(1), "");
}

}  // namespace
