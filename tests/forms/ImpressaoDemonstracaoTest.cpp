// Each registration list over the demonstration data, headless: the screen
// opened, its built-in layout typed in "Configuração", "&Imprime" pressed and
// the print sent to a PDF file that pdftotext reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Ferramentas.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/cadastros/EtiquetasEntidades.h"
#include "forms/cadastros/SelConsultaEntidades.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/compras/SelRelNotasEntrada.h"
#include "forms/compras/SelRelPedidosCompra.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelImpressaoTabelasPrecos.h"
#include "forms/produtos/SelRelProdutos.h"
#include "forms/produtos/SelRelatoriosProdutos.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

TButton& Botao(TCustomForm& Form, const char* Nome) { return *Driver::Procura<TButton>(Form, Nome); }

// A click on the box's edit, the text typed and Tab.
void Preenche(TCustomForm& Form, const std::string& Caixa, const char* Texto) {
  auto* Lookup = Driver::Procura<TKvDbLookupComboBox>(Form, Caixa);
  ASSERT_NE(Lookup, nullptr) << Caixa;
  Driver::Clica(*Lookup->Edit());
  Driver::Digita(Texto);
  Driver::Pressiona(Teclas::VK_TAB);
}

// A list printed over the demonstration data.
struct TListaDemonstracao {
  void (*Abre)(TComponent*);
  const char* Layout;
  const char* Titulo;
  const char* Registro;      // accents left out, as the text layouts print
  const char* Faixa = "";    // typed in both ends of the range
  std::string Extremo = "";  // the range's boxes: DBLC<Extremo>Inicial and DBLC<Extremo>Final
};

class ImpressaoDemonstracao : public ::testing::Test {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
  // The print set-up answered "to a file" without preview, the file named Pdf.
  void ImprimeNoArquivo(const std::string& Pdf) {
    Amb.Configura([](TLibConfigImpressao& Config) {
      if (!Config.CKArquivo->Checked()) Driver::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) Driver::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
  }
  // The next wait window goes on at once.
  void DisparaEspera() {
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }
  // The list opened, its range typed when it has one, its layout typed in
  // "Configuração" and printed to a PDF: the title and the record on it.
  void Imprime(const TListaDemonstracao& C) {
    SCOPED_TRACE(C.Layout);
    const std::string Pdf = Pasta / (std::string(C.Layout) + ".pdf");
    Amb.Driver.QuandoAbrir([this, &C, &Pdf](TCustomForm& Form) {
      if (*C.Faixa) {
        Preenche(Form, "DBLC" + C.Extremo + "Inicial", C.Faixa);
        Preenche(Form, "DBLC" + C.Extremo + "Final", C.Faixa);
      }
      Preenche(Form, "DBLCConfiguracao", C.Layout);
      ImprimeNoArquivo(Pdf);
      DisparaEspera();
      Driver::Clica(Botao(Form, "BtnImprime"));
      Driver::Clica(Botao(Form, "BtnCancela"));
    });
    try {
      C.Abre(nullptr);
    } catch (const std::exception& E) {
      ADD_FAILURE() << E.what();
    }
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().back();
    ASSERT_TRUE(std::filesystem::exists(Pdf));
    std::string Texto;
    EXPECT_EQ(Executa({"pdftotext", "-layout", Pdf, "-"}, &Texto), 0);
    EXPECT_NE(Texto.find(C.Titulo), std::string::npos) << Texto;
    EXPECT_NE(Texto.find(C.Registro), std::string::npos) << Texto;
  }
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  TPastaTemporaria Pasta;
};

TEST_F(ImpressaoDemonstracao, CadaListaImprimeEmPdf) {
  const TListaDemonstracao Casos[] = {
      {AbreImpressaoEmpresas, "3", "Listagem de Empresas - Codigos de:", "000001"},
      {AbreSelRelatorioGrupoEmpresas, "10", "Listagem de Grupos de Empresas - Codigos de:", "000001"},
      {AbreSelRelatorioOperacaoNota, "6", "Relação de Operação de Nota - Codigos de:", "Venda de Mercadoria"},
      {AbreSelRelatorioGrupoEntidades, "12", "Relação de Grupos de Entidades - Codigos de:", "Varejo"},
      {AbreSelRelatorioRegiao, "13", "Relação de Regiões - Codigos de:", "Regiao Metropolitana"},
      {AbreSelRelatorioCondicaoPagamento, "14", "Relação de Condição de Pagamento - Codigos de:", "30/60 dias"},
      {AbreSelConsultaVendedores, "27", "Relação de Vendedores - Codigos de:", "Carlos Pereira"},
      {AbreSelConsultaReferencia, "30", "Relação de Referência Comercial - Codigos de:", "Banco Cooperativo Regional"},
      {AbreSelRelClassificacaoFiscalIpi, "21701", "Relação de Classificações Fiscais", "Parafusos e pinos roscados"},
      {AbreSelRelatorioNaturezasFiscais, "701",
       "Relação Natureza Fiscal- Codigos de:", "Venda de mercadoria adquirida"},
      {AbreSelRelatorioMensagemPadrao, "801", "Relação de Mensagem Padrão - Codigos de:", "Agradecimento", "1"},
      {AbreSelRelatorioEstoque, "401", "Relação de Estoques - Codigos de:", "Deposito", "1"},
      {AbreSelRelatorioOperacaoFisica, "501", "Relação Operação Fisica de Estoque - Codigos de:", "Entrada por Compra",
       "1"},
      {AbreSelRelatorioGrupoProdutos, "1101", "Relação de Grupos de Produtos - Codigos de:", "Fixadores", "1"},
      {AbreSelRelatorioTiposGrades, "2302", "Relação de Tipos de Grades de Produtos - Codigos de:", "Tamanho", "1"},
      {AbreSelRelatorioTabelasPrecos, "2201", "Relação de Tabelas de Preço - Codigos de:", "Varejo", "1"},
      {AbreSelRelatorioUnidadeMedida, "2401", "Relação de Unidades de Medida - Codigos de:", "Unidade"},
      {[](TComponent* Dono) { AbreSelConsultaEntidades(Dono, 0, false); }, "3201", "Relação de Clientes",
       "Maria Aparecida Souza"},
      {[](TComponent* Dono) { AbreSelRelProdutos(Dono, 0); }, "2202", "Produtos", "Parafuso sextavado 1/4 x 2 pol"},
      {AbreSelImpressaoTabelasPrecos, "5201", "Tabelas de Preços", "Varejo", "1", "Tabela"},
      {AbreSelRelatorioNivelAreas, "21", "Relação de Nivel Areas Empresa - Codigos de:000001 ate:000001", "DIRETORIA"},
      {AbreSelRelatorioAreas, "19", "Relação de Areas Empresa - Codigos de:000001 ate:000001", "Comercial"},
      {AbreSelRelatorioRateioAreasEmpresa, "20", "Relação de Rateio Areas Empresa - Codigos de:000001 ate:000001",
       "Rateio Comercial"},
      {AbreSelRelatorioRateioCentroCusto, "18", "Relação de Rateio Centro de Custo - Codigos de:000001 ate:000001",
       "Rateio Lojas"},
      {[](TComponent* Dono) { AbreSelRelatorioCentroCusto(Dono, false); }, "17",
       "Relação de Centro de Custo - Codigos de:000001 ate:000001", "Loja Centro"},
      {[](TComponent* Dono) { AbreSelRelatorioClassFinanceira(Dono, false); }, "26",
       "Relação Natureza Fiscal- Codigos de:01.", "Venda de mercadorias"},
      {AbreSelRelatorioHistorico, "15", "Relação de Históricos - 000001 a 000003", "Recebimento de venda"},
      {AbreSelRelatorioBancos, "25", "Relação de Bancos - Codigos de:000001 ate:000341", "Banco Comercial Paulista"},
  };
  for (const auto& C : Casos) Imprime(C);
}

// Each purchase report over the demonstration data on its built-in layout:
// the incoming invoice 4521 and the order 1 of the supplier, its schedule
// and delivery, its two screws by group, grid and cost centre, and the
// pending requisition of the second screw.
TEST_F(ImpressaoDemonstracao, CadaRelatorioDeComprasImprimeEmPdf) {
  const char* const Fornecedor = "Transportes Rapido Sul Ltda";
  const char* const Parafuso = "Parafuso sextavado 1/4 x 2 pol";
  const TListaDemonstracao Casos[] = {
      {[](TComponent* Dono) { AbreSelRelNotasEntrada(Dono, false); }, "1301", "Notas de Entrada", Fornecedor},
      {[](TComponent* Dono) { AbreSelRelPedidosEntrada(Dono, false); }, "802", "Pedidos de Compra", Fornecedor},
      {AbreSelRelProgramacaoEntregaPedidoCompra, "901", "Programação de Entrega (Ped.Compra) - Situação: Em Aberto",
       Fornecedor},
      {AbreSelRelPedidosCompraComEntrega, "1001", "Pedidos de Compra Com Entrega", Fornecedor},
      {AbreSelConPedidoCompraPorGrupo, "81", "Resumo de Pedido de Compra por Grupo", Parafuso},
      {AbreSelConPedidoCompraPorGrupoGrade, "82", "Resumo de Pedido de Compra por Grupo e Grade", Parafuso},
      {[](TComponent* Dono) { AbreSelRelPedidosEntradaCentroCusto(Dono, "N"); }, "125",
       "Produtos por Centro de Custo Pedido Entrada", Parafuso},
      {[](TComponent* Dono) { AbreSelRelPedidosEntradaCentroCusto(Dono, "S"); }, "69",
       "Produtos por Centro de Custo Pedido Entrada Por Nível", Parafuso},
      {AbreSelRelRequisicaoCompra, "32", "Requisição de Compra", "Parafuso sextavado 5/16 x 2 pol"},
  };
  for (const auto& C : Casos) Imprime(C);
}

// The product labels of a grid item in layout 1, typed in its box: the
// code and the description on the label.
TEST_F(ImpressaoDemonstracao, EtiquetasDeProdutoEmPdf) {
  const int Item = std::stoi(Sessao.Valor("select PK from GRADEPRODUTO where CODIGOPRODUTO = '01.001.0001'"));
  TSelImpEtiquetaProdutos Form(nullptr);
  Form.AdicionaEtiquetas({{Item, "01.001.0001", "Parafuso sextavado 1/4 x 2 pol", 1, ""}});
  Form.Show();
  Driver::Clica(*Form.DbLCBConfiguracaoEtiquetas->Edit());
  Driver::Digita("1");
  Driver::Pressiona(Teclas::VK_TAB);
  const std::string Pdf = Pasta / "Etiquetas.pdf";
  DisparaEspera();
  ImprimeNoArquivo(Pdf);
  DisparaEspera();
  Driver::Clica(*Form.BtnImprime);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().back();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  std::string Texto;
  EXPECT_EQ(Executa({"pdftotext", "-layout", Pdf, "-"}, &Texto), 0);
  EXPECT_NE(Texto.find("01.001.0001"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("Parafuso sextavado 1/4 x 2 pol"), std::string::npos) << Texto;
  Form.Close();
}

// The entity labels: "&Pesquisa" on codes 1 to 3, the other filters as they open, layout 1
// typed in the list and "&Confirma": each customer's name on a label.
TEST_F(ImpressaoDemonstracao, EtiquetasDeEntidadesEmPdf) {
  const std::string Pdf = Pasta / "Entidades.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& Filtros) {
    Amb.Driver.QuandoAbrir([&](TCustomForm& Lista) {
      Preenche(Lista, "DBLCConfiguracao", "1");
      DisparaEspera();
      ImprimeNoArquivo(Pdf);
      DisparaEspera();
      Driver::Clica(Botao(Lista, "BtnConfirma"));
    });
    Preenche(Filtros, "DBLCInicial", "1");
    Preenche(Filtros, "DBLCFinal", "3");
    Driver::Clica(Botao(Filtros, "BtnPesquisa"));
  });
  AbreSelImpressaoEtiquetasEntidades(nullptr);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().back();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  std::string Texto;
  EXPECT_EQ(Executa({"pdftotext", "-layout", Pdf, "-"}, &Texto), 0);
  EXPECT_NE(Texto.find("Construtora Horizonte Ltda"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("Maria Aparecida Souza"), std::string::npos) << Texto;
}

}  // namespace
