// A delivery schedule typed by keys over a real server on 127.0.0.1: two
// orders' deliveries on two stops with two packing types, saved, and
// printed from its "Imprime" through the report selection into a PDF whose
// page lists both stops' items and volumes; the deliveries' balances read
// back from the server's database.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/SelRelProgramacaoEntrega.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/PaginaPdfTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverImpProgTcp = TDriverSemJanela;

// Vehicle 5 ABC1D23; packing types 1 CAIXA and 2 PALETE; customers 900
// (delivery address 7001) and 901; order 501 of 900 with item PARAFUSO
// (delivery 101 of 10); order 503 of 901 with item PORCA (delivery 301 of
// 2); schedule codes numbered from 40.
const std::vector<std::string> ImpProgBase{
    "insert into VEICULOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, PLACA, DESCRICAO) values (5, 1, 1, 'ABC1D23', 'CAMINHAO')",
    "insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO) values (1, 1, 'CAIXA')",
    "insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO) values (2, 2, 'PALETE')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (900, 1, 900, 'OFICINA', 'S')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (901, 1, 901, 'MARCENARIA', 'S')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, CIDADE, FK_ESTADOS)"
    " select 7001, 900, 4, 'RUA DA ENTREGA', '10', 'SOROCABA', PK from ESTADOS where SIGLAESTADOS = 'SP'",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (901, 'PC', 'PECA')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (60, 1, 'P1', 'PRODUTO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (61, 60, 'P1.01', 'PRODUTO UM')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (1, 1, 501, 2, 900, '2027-01-04')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (3, 1, 503, 2, 901, '2027-01-05')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (11, 1, 1, 10, 61, 'PARAFUSO', 901)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (31, 3, 1, 2, 61, 'PORCA', 901)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (101, 11, 1, 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (301, 31, 1, 2)"};

class ProgramacaoEntregaImpressaoTcp : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.Executa(ImpProgBase);
  }
  void Clica(const std::string& Nome) {
    auto& B = ControleDoForm(*Tela, Nome);
    ASSERT_TRUE(B.Enabled()) << Nome;
    DriverImpProgTcp::Clica(B);
  }
  void MostraAba(const char* Aba) {
    auto* Pagina = dynamic_cast<TTabSheet*>(Tela->FindComponent(Aba));
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The current stop's item: the order, its delivery (the balance
  // proposed) and, unless empty, the quantity typed over it.
  void Item(const char* Pedido, const char* Quantidade = "") {
    MostraAba("TabItensEntrega");
    Clica("BtnInclueItensEntrega");
    DigitaNoForm(*Tela, "DBLCBPedidoVenda", Pedido, "DbLCBItensPedido");
    DigitaNoForm(*Tela, "DbLCBItensPedido", "1", "DBEDQuantidade");
    if (*Quantidade) DigitaNoForm(*Tela, "DBEDQuantidade", Quantidade, "DbLCBItensPedido");
    Grava("ItensEntrega");
  }
  // The current stop's volume: the packing type and how many.
  void Volume(const char* Tipo, const char* Quantidade) {
    MostraAba("TabVolumes");
    Clica("BtnInclueVolumes");
    DigitaNoForm(*Tela, "DbLCBTipoEmbalagem", Tipo, "DBEDPesoBruto");
    DigitaNoForm(*Tela, "DBEDQuantidadeVolumes", Quantidade, "DBEDMarca");
    Grava("Volumes");
  }
  // A detail's row saved, and the next one its toolbar starts dropped.
  void Grava(const std::string& Detalhe) {
    Clica("BtnGrava" + Detalhe);
    if (Tela->Detalhe(Detalhe)->DataSet.EmEdicao()) Clica("BtnCancela" + Detalhe);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TPastaTemporaria Pasta;
  std::unique_ptr<TTelaGenerica> Tela;
};

}  // namespace

// Schedule code 5 typed (no numbering set), dated 10/03/2026. Stop of
// OFICINA: 6 of order 501's PARAFUSO in 2 CAIXA; stop of MARCENARIA: the
// whole 2 of order 503's PORCA on 1 PALETE. Balances 10 - 6 = 4 and
// 2 - 2 = 0, the 4 then proposed by the server to a new schedule's item.
// Printed from the schedule: both stops' item and volume lines of code 5
// alone, schedule code 4's volume of 9 CAIXA left out.
TEST_F(ProgramacaoEntregaImpressaoTcp, DoisPedidosDigitadosEImpressos) {
  Sessao.Executa(
      {"insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (30, 1, 4, '2027-01-02')",
       "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES) values (300, 30, 900)",
       "insert into VOLUMESENTREGA (PK, FK_ENTREGAS, FK_TIPOEMBALAGEM, QUANTIDADE) values (3000, 300, 1, 9)"});
  const DefinicaoTela& D = TelaDaClasse("TCadProgramacaoEntrega");
  Tela.reset(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Clica("BtnInclue");
  DigitaNoForm(*Tela, "DBEDCodigo", "5", "DBEDData");
  DigitaNoForm(*Tela, "DBEDData", "10032026", "DbLCBVeiculo");
  DigitaNoForm(*Tela, "DbLCBVeiculo", "ABC1D23", "DBEDMotorista");
  MostraAba("TabEntregas");
  Clica("BtnInclueEntregas");
  DigitaNoForm(*Tela, "DbLCBCliente", "900", "DBEDObservacao");
  Item("501", "6");
  Volume("1", "2");
  MostraAba("TabEntregas");
  Grava("Entregas");
  Clica("BtnInclueEntregas");
  DigitaNoForm(*Tela, "DbLCBCliente", "901", "DBEDObservacao");
  Item("503");
  Volume("2", "1");
  MostraAba("TabEntregas");
  Grava("Entregas");
  Clica("BtnGrava");
  ASSERT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  EXPECT_EQ(Sessao.Linhas("select PK, SALDOAENTREGAR from ENTREGAPEDIDOVENDA order by PK"),
            (TLinhas{{"101", "4.000000"}, {"301", "0.000000"}}));
  const int Chave = std::stoi(Sessao.Valor("select PK from PROGRAMACAOENTREGA where CODIGO = 5"));
  Tela.reset(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
  ASSERT_TRUE(Tela->Abre(Chave));
  Tela->Show();

  const std::string Pdf = Pasta / "Programacao.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& Aberta) {
    auto& F = dynamic_cast<TSelRelProgramacaoEntrega&>(Aberta);
    EXPECT_EQ(F.DbLCBCodigoInicial->LeText(), "5");
    EXPECT_EQ(F.DbLCBCodigoFinal->LeText(), "5");
    DriverImpProgTcp::Clica(*F.DBLCConfiguracao);
    DriverImpProgTcp::Digita("179");
    DriverImpProgTcp::Pressiona(Teclas::VK_TAB);
    Amb.Configura([](TLibConfigImpressao& Config) {
      if (!Config.CKArquivo->Checked()) DriverImpProgTcp::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverImpProgTcp::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverImpProgTcp::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    DriverImpProgTcp::Clica(*F.BtnImprime);
    DriverImpProgTcp::Clica(*F.BtnCancela);
  });
  Clica("BtnImprime");
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(PaginaRelatorioPdf(Pdf), LeArquivo(std::string(PASTA_ESPERADOS) + "/ProgramacaoEntregaImpressaTcp.txt"));

  Tela.reset(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Clica("BtnInclue");
  MostraAba("TabEntregas");
  Clica("BtnInclueEntregas");
  DigitaNoForm(*Tela, "DbLCBCliente", "900", "DBEDObservacao");
  MostraAba("TabItensEntrega");
  Clica("BtnInclueItensEntrega");
  DigitaNoForm(*Tela, "DBLCBPedidoVenda", "501", "DbLCBItensPedido");
  DigitaNoForm(*Tela, "DbLCBItensPedido", "1", "DBEDQuantidade");
  EXPECT_EQ(Tela->Detalhe("ItensEntrega")->DataSet.FieldByName("QUANTIDADE").AsString(), "4");
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
}
