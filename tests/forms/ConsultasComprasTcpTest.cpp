// The purchase queries and an incoming invoice report through a real server
// on 127.0.0.1, on a database the administration tool made: invoices,
// purchase orders and their deliveries written as rows over two companies
// of one group; each query shows its figures with and without
// "Consolidado", and the invoice report prints a PDF page compared with the
// expected one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/compras/ConCarteiraPedidoEntrada.h"
#include "forms/compras/ConNotasEntrada.h"
#include "forms/compras/ConPosicaoCompras.h"
#include "forms/compras/SelRelNotasEntrada.h"
#include "forms/compras/SelRelPedidosCompra.h"
#include "platform/data/Field.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/PaginaPdfTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverComprasTcp = TDriverSemJanela;

// The shown values of the field of every row, joined by " ".
std::string LinhasComprasTcp(TClientDataSet& D, const std::string& Campo) {
  if (!D.Active()) return "fechado";
  std::string R;
  for (D.First(); !D.Eof(); D.Next()) R += (R.empty() ? "" : " ") + D.FieldByName(Campo).DisplayText();
  D.First();
  return R;
}

// Company 2 of group 1; supplier ALFA (700); grid item 71 "M71" of product 70,
// stocked in unit 70; 2 entry-quantity and 2 value decimals.
// Orders (key, code, company, situation, net; item ordered, received):
//   7001 1 1 open 100,00: M71 10, 3,25 by invoice 7101
//   7002 2 2 open 40,00: M71 4, nothing
// Invoices (key, number, company; goods, total): 7101 501 1 32,50 34,13;
// 7102 502 2 40,00 40,00. Layout 7013 of group 13 lists the invoices of the
// parameters' company (and group when consolidated) in the issue period.
class ConsultasComprasTcp : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDEENTRADA)"
        " values (1, 1, 2, 2) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (700, 700, 'ALFA', 'S', 1)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (70, 1, 'UN7', 'UN7')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE)"
        " values (70, 'M70', 'MOTOR', 1, 70)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (71, 70, 'M71', 'MOTOR',"
        " 'S')",
        "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
        " TOTALBRUTO, TOTALLIQUIDO) values (7001, 1, 1, 700, '2026-03-02', 1, 100, 100)",
        "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
        " TOTALBRUTO, TOTALLIQUIDO) values (7002, 2, 2, 700, '2026-03-03', 1, 40, 40)",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
        " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (7011, 7001, 1, 71, 70, 'MOTOR', 10, 10, 100)",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
        " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (7021, 7002, 1, 71, 70, 'MOTOR', 4, 10, 40)",
        "insert into NOTAFISCALENTRADA (PK, CODIGONOTA, SERIENOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
        " DATALANCAMENTO, VALORMERCADORIAS, TOTALIPI, VALORTOTAL) values (7101, 501, '1', 1, 700, '2026-03-10',"
        " '2026-03-10', 32.5, 1.63, 34.13)",
        "insert into NOTAFISCALENTRADA (PK, CODIGONOTA, SERIENOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
        " DATALANCAMENTO, VALORMERCADORIAS, VALORTOTAL) values (7102, 502, '1', 2, 700, '2026-03-11', '2026-03-11',"
        " 40, 40)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
        " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORIPI, VALORTOTAL) values (7111, 7101, 1, 71, 70,"
        " 'MOTOR', 3.25, 10, 1.63, 32.5)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
        " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (7121, 7102, 1, 71, 70, 'MOTOR', 4, 10,"
        " 40)",
        "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSPEDIDOCOMPRA, FK_ITENSNOTAENTRADA, DATAENTREGA,"
        " QUANTIDADEENTREGUE) values (7201, 7011, 7111, '2026-03-10', 3.25)",
        "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (7013, 13, 7013,"
        " 'Notas', 'select N.CODIGONOTA as NOTA, N.VALORTOTAL as TOTAL from NOTAFISCALENTRADA N"
        " join EMPRESAS E on E.PK = N.FK_EMPRESAS where (E.PK = :iFK_Empresas or (:sConsolidado = ''S''"
        " and E.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas)) and N.DATAEMISSAO >= :dEmissaoInicial')",
        "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
        " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (7013, 7013, 7013, 'Notas', 'N', 'N', 'N', 6, 'N')",
        "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
        " values (7013, 7013, 1, 'NOTA', 'N', 'N')",
        "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
        " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (7013, 7013, 1, 4, 1, 'N', 'S')",
        "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
        " values (70131, 7013, 1, 1, 1, 'Nota:')",
        "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
        " POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
        " values (70132, 7013, 2, 1, 7, 'NOTA', 6, 0, 0, 0, 'N', 'N', 'N')",
        "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
        " POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
        " values (70133, 7013, 2, 1, 20, 'TOTAL', 8, 2, 0, 0, 'S', 'N', 'N')",
    });
    Sessao.Executa(LayoutPedidosTcp());
    RecarregaConfiguracaoLoja();
  }

  // Layout 7008 of group 8: the orders of the company (and group when
  // consolidated) issued up to the final date, with their net totals.
  static std::vector<std::string> LayoutPedidosTcp() {
    return {"insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (7008, 8, 7008,"
            " 'Pedidos', 'select P.CODIGOPEDIDO as PEDIDO, P.TOTALLIQUIDO as TOTAL from PEDIDOCOMPRA P"
            " join EMPRESAS E on E.PK = P.FK_EMPRESAS where (E.PK = :iFK_Empresas or (:sConsolidado = ''S''"
            " and E.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas)) and P.DATAEMISSAO <= :dEmissaoFinal')",
            "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
            " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (7008, 7008, 7008, 'Pedidos', 'N', 'N', 'N', 6, 'N')",
            "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
            " values (7008, 7008, 1, 'PEDIDO', 'N', 'N')",
            "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
            " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (7008, 7008, 1, 4, 1, 'N', 'S')",
            "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
            " values (70081, 7008, 1, 1, 1, 'Pedido:')",
            "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS,"
            " DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
            " values (70082, 7008, 2, 1, 9, 'PEDIDO', 6, 0, 0, 0, 'N', 'N', 'N')",
            "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS,"
            " DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
            " values (70083, 7008, 2, 1, 20, 'TOTAL', 8, 2, 0, 0, 'S', 'N', 'N')"};
  }

  // The selection's date and layout typed, "Consolidado" ticked when asked,
  // printed into the PDF.
  template <class Form>
  void ImprimeEmPdf(const std::string& Pdf, Form& F, TControl& Data, const char* Dia, const char* Layout,
                    bool Consolidado) {
    for (auto [Controle, Texto] : {std::pair<TControl*, const char*>{&Data, Dia},
                                   std::pair<TControl*, const char*>{F.DBLCConfiguracao, Layout}}) {
      DriverComprasTcp::Clica(*Controle);
      DriverComprasTcp::Digita(Texto);
      DriverComprasTcp::Pressiona(Teclas::VK_TAB);
    }
    if (Consolidado) DriverComprasTcp::Clica(*F.CKConsolidado);
    Amb.Configura([](TLibConfigImpressao& Config) {
      if (!Config.CKArquivo->Checked()) DriverComprasTcp::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverComprasTcp::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    DisparaEsperaTcp();
    DriverComprasTcp::Clica(*F.BtnImprime);
    DriverComprasTcp::Clica(*F.BtnCancela);
  }

  void DisparaEsperaTcp() {
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverComprasTcp::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TPastaTemporaria Pasta;
};

}  // namespace

// The book: company 1's order alone, its balance 10,00 - 3,25 = 6,75; with
// "Consolidado" both orders and 100,00 + 40,00 = 140,00. The position of
// M71: to receive 6,75 in company 1, 6,75 + 4 = 10,75 in the group. The
// invoices: 501 alone, with the group 501 and 502.
TEST_F(ConsultasComprasTcp, ConsultasComESemConsolidado) {
  struct TLido {
    std::string Pedidos, Saldos, Total, Carteira, Notas;
  };
  const auto Le = [this](const char* Consolidado) {
    TLido L;
    DisparaEsperaTcp();
    Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
      auto& R = dynamic_cast<TConCarteiraPedidoEntrada&>(F);
      L.Pedidos = LinhasComprasTcp(R.cdsCarteiraPedidosEntrada, "CODIGOPEDIDO");
      L.Total = R.LbTotalPedidos->Caption();
      L.Saldos = LinhasComprasTcp(R.cdsCarteiraPedidosItens, "Saldo");
    });
    AbreConCarteiraPedidoEntrada(nullptr, {.Consolidado = Consolidado});
    DisparaEsperaTcp();
    Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
      L.Carteira = LinhasComprasTcp(dynamic_cast<TConPosicaoCompras&>(F).cdsConPosicaoCompras, "SALDOCARTEIRA");
    });
    AbreConPosicaoCompras(nullptr, {.Familia = "M70", .Consolidado = Consolidado});
    DisparaEsperaTcp();
    Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
      L.Notas = LinhasComprasTcp(dynamic_cast<TConNotasEntrada&>(F).cdsConNotaEntrada, "CODIGONOTA");
    });
    AbreConNotasEntrada(nullptr, {.Consolidado = Consolidado});
    return L;
  };
  const TLido Empresa = Le("N");
  EXPECT_EQ(Empresa.Pedidos, "1");
  EXPECT_EQ(Empresa.Saldos, "6,75");
  EXPECT_EQ(Empresa.Total, "100,00");
  EXPECT_EQ(Empresa.Carteira, "6,75");
  EXPECT_EQ(Empresa.Notas, "501");
  const TLido Grupo = Le("S");
  EXPECT_EQ(Grupo.Pedidos, "1 2");
  EXPECT_EQ(Grupo.Total, "140,00");
  EXPECT_EQ(Grupo.Carteira, "10,75");
  EXPECT_EQ(Grupo.Notas.size(), 7u);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
}

// The invoice report from 01/03/2026 with "Consolidado", printed to a PDF:
// the title with the issue period typed, both invoices of the group with
// their totals on the page.
TEST_F(ConsultasComprasTcp, RelatorioDeNotasEmPdf) {
  const std::string Pdf = Pasta / "Notas.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& Aberta) {
    auto& F = dynamic_cast<TSelRelNotasEntrada&>(Aberta);
    ImprimeEmPdf(Pdf, F, *F.EDEmissaoInicial, "01032026", "7013", true);
  });
  AbreSelRelNotasEntrada(nullptr, false);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(PaginaRelatorioPdf(Pdf), LeArquivo(std::string(PASTA_ESPERADOS) + "/NotasEntradaTcp.txt"));
}

// The purchase order report up to 31/03/2026 for the company alone: order 1
// with its 100,00, the title with the period's final date.
TEST_F(ConsultasComprasTcp, RelatorioDePedidosEmPdf) {
  const std::string Pdf = Pasta / "Pedidos.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& Aberta) {
    auto& F = dynamic_cast<TSelRelPedidosEntrada&>(Aberta);
    ImprimeEmPdf(Pdf, F, *F.EDEmissaoFinal, "31032026", "7008", false);
  });
  AbreSelRelPedidosEntrada(nullptr, false);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(PaginaRelatorioPdf(Pdf), LeArquivo(std::string(PASTA_ESPERADOS) + "/PedidosCompraTcp.txt"));
}
