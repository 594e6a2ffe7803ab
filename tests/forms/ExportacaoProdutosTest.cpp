// The product export layouts and the product text export over a real
// database, typed and clicked as a user does: the pieces' kinds and names,
// their renumbering, the transfer text written and read back, and the file
// of the marked products written in the layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/DadosExportacaoProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

std::string LeArquivoExportacao(const fs::path& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
}

std::string Esperado(const char* Nome) {
  return LeArquivoExportacao(fs::path(PASTA_FONTES) / "tests/forms/esperados/ExportacaoProdutos" / Nome);
}

// The export's screens opened, typed and clicked, with a folder of the
// test's own for the file.
class ExportacaoProdutosTelas : public ::testing::Test {
protected:
  explicit ExportacaoProdutosTelas(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {
    Pasta = fs::path(PastaDoPrograma()) / "exportacao";
    fs::remove_all(Pasta);
  }
  void TearDown() override { fs::remove_all(Pasta); }

  std::unique_ptr<TTelaGenerica> Abre(const char* Classe, int Chave = 0) {
    const DefinicaoTela& D = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Tela(D.Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // The wait window the next click shows let run.
  void Aguarda() {
    Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Procura<TTimer>(F, "Timer")->Dispara(); });
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    Driver::Clica(*B);
  }
  // The export's selection typed and searched, the layout and the folder typed.
  void Pesquisa(TTelaGenerica& Tela, bool SomenteComSaldo = true) {
    DigitaESai(Tela, "DBLCFK_TabelaPrecoVenda", "1", "DBLCFK_UnidadeMedida");
    auto& Saldo = *Driver::Procura<TCustomCheckBox>(Tela, "DBCKSomenteComSaldo");
    if (Saldo.Checked() != SomenteComSaldo) Driver::Clica(Saldo);
    Aguarda();
    Clica(Tela, "BtnPesquisa");
    DigitaESai(Tela, "DBLCFK_ConfigExportacaoProdutos", "1", "DBEDDiretorio");
    DigitaESai(Tela, "DBEDDiretorio", Pasta.string(), "DBEDArquivo");
  }
  std::vector<std::string> Codigos(TTelaGenerica& Tela) {
    auto& Grade = *Driver::Procura<TKvDbGrid>(Tela, "DBGProdutos");
    TClientDataSet& D = *Grade.DataSource()->DataSet();
    std::vector<std::string> Lidos;
    for (D.First(); !D.Eof(); D.Next())
      Lidos.push_back(D.FieldByName("CalcMarcado").AsString() + D.FieldByName("CODIGOPRODUTO").AsString());
    D.First();
    return Lidos;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

// Three products of the group with a price in table 1, the first two with
// stock for sale; the coffee in two groups, the grocery's row first. A
// layout 1 (key 5) of code, ";" and a calculated text of the description.
class ExportacaoProdutosBase : public ExportacaoProdutosTelas {
protected:
  using ExportacaoProdutosTelas::ExportacaoProdutosTelas;
  void SetUp() override {
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'ACME')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 10, 'BEBIDAS')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (2, 1, 20, 'MERCEARIA')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, FK_TIPOPRODUTO, ATIVO,"
        " FK_MARCAS) values (1, 1, '001', 'CAFÉ TORRADO', 1, 1, 'S', 1)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, FK_TIPOPRODUTO, ATIVO)"
        " values (2, 1, '002', 'AÇÚCAR', 1, 1, 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, FK_TIPOPRODUTO, ATIVO)"
        " values (3, 1, '003', 'PÃO', 1, 1, 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (101, 1, '001', 'CAFÉ TORRADO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (201, 2, '002', 'AÇÚCAR', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (301, 3, '003', 'PÃO', 'S')",
        "insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS) values (1, 1, 2)",
        "insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS) values (2, 1, 1)",
        "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
        "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
        " TIPOENTRADASAIDA, QUANTIDADE) values (1, 1, 1, 101, '2024-01-10', 1, 'E', 10)",
        "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
        " TIPOENTRADASAIDA, QUANTIDADE) values (2, 1, 1, 201, '2024-01-10', 1, 'E', 5)",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATUALIZAPORGRADE)"
        " values (1, 1, 1, 'VAREJO', 'N')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 1, 10.5)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 2, 1, 4)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 3, 1, 0.25)",
        "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, CONSIDERAESTOQUEEMPENHADO) values (1, 1, 'N')"
        " matching (PK)",
        "insert into CONFIGEXPORTACAOPRODUTOS (PK, CODIGO, DESCRICAO, NOMEARQUIVO) values (5, 1, 'Ponto e vírgula',"
        " 'lista.txt')",
        "insert into CAMPOSEXPORTACAOPRODUTO (PK, FK_CONFIGEXPORTACAOPRODUTOS, ORDEM, CAMPO) values (51, 5, 1,"
        " 'CODIGOPRODUTO')",
        "insert into CAMPOSEXPORTACAOPRODUTO (PK, FK_CONFIGEXPORTACAOPRODUTOS, ORDEM, TEXTOFIXO) values (52, 5, 2, ';')",
        "insert into CAMPOSEXPORTACAOPRODUTO (PK, FK_CONFIGEXPORTACAOPRODUTOS, ORDEM, CALCULADO) values (53, 5, 3,"
        " '\"PREÇO \" || DESCRICAO')",
        "set generator G_CONFIGEXPORTACAOPRODUTOS to 100",
        "set generator G_CAMPOSEXPORTACAOPRODUTO to 200",
    });
  }
};

class ExportacaoProdutos : public ExportacaoProdutosBase {};

// Over the real server on 127.0.0.1 (TLS).
class ExportacaoProdutosPeloServidor : public ExportacaoProdutosBase {
protected:
  ExportacaoProdutosPeloServidor() : ExportacaoProdutosBase(TTransporte::Tcp) {}
};

// A layout configured on its screen (the calculated piece changed to the
// description's column) and the export run with it, over the server: the
// file compared byte for byte.
TEST_F(ExportacaoProdutosPeloServidor, ConfiguraEExporta) {
  ASSERT_TRUE(Sessao.PorTcp());
  {
    auto Layout = Abre("TCadConfigExportacaoProdutos", 5);
    TTelaGenerica::TDetalhe& Pecas = *Layout->Detalhe("Campos");
    Clica(*Layout, "BtnAltera");
    ASSERT_TRUE(Pecas.DataSet.Locate("PK", {TValor::Inteiro32(53)}, 0));
    Clica(*Layout, "BtnAlteraCampos");
    DigitaESai(*Layout, "DBCBCampoCampos", "DESCRICAO", "DBEDTextoFixoCampos");
    EXPECT_EQ(Pecas.DataSet.FieldByName("CALCULADO").AsString(), "");
    Clica(*Layout, "BtnGravaCampos");
    Clica(*Layout, "BtnGrava");
    EXPECT_EQ(Sessao.Valor("select coalesce(CAMPO, '') || '/' || coalesce(CALCULADO, '') from CAMPOSEXPORTACAOPRODUTO"
                           " where PK = 53"),
              "DESCRICAO/");
  }
  auto Tela = Abre("TExportacaoProdutos");
  Pesquisa(*Tela);
  Aguarda();
  Clica(*Tela, "BtnGerar");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(LeArquivoExportacao(Pasta / "lista.txt"), Esperado("produtos.txt"));
}

// Code, ";" and description: the marked products with available stock, one
// line each in the grid's order, Windows-1252 with CR LF, compared byte for
// byte; the folder is created, saved to the client's settings, and the form
// is back at the selection.
TEST_F(ExportacaoProdutos, GeraLinhasDoLayoutComSaldo) {
  Sessao.Executa({"update CAMPOSEXPORTACAOPRODUTO set CALCULADO = null, CAMPO = 'DESCRICAO' where PK = 53"});
  auto Tela = Abre("TExportacaoProdutos");
  Pesquisa(*Tela);
  EXPECT_EQ(Codigos(*Tela), (std::vector<std::string>{"X001", "X002"}));
  EXPECT_EQ(Tela->DataSet().FieldByName("Arquivo").AsString(), "lista.txt");
  EXPECT_FALSE(Driver::Procura<TControl>(*Tela, "GrpSelecao")->Enabled());
  EXPECT_FALSE(Driver::Procura<TWinControl>(*Tela, "DBLCFK_TabelaPrecoVenda")->CanFocus());
  Aguarda();
  Clica(*Tela, "BtnGerar");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(LeArquivoExportacao(Pasta / "lista.txt"), Esperado("produtos.txt"));
  EXPECT_EQ(LeIni("Client", "DirExportacaoProdutos", ""), Pasta.string());
  EXPECT_TRUE(Driver::Procura<TControl>(*Tela, "BtnPesquisa")->Enabled());
  EXPECT_FALSE(Driver::Procura<TControl>(*Tela, "BtnGerar")->Enabled());
}

// Without the stock filter every product is listed; Space unmarks the row,
// the keypad's minus every row, and nothing marked is refused; the
// calculated piece writes its text without quotes.
TEST_F(ExportacaoProdutos, MarcacaoECalculado) {
  auto Tela = Abre("TExportacaoProdutos");
  Pesquisa(*Tela, false);
  EXPECT_EQ(Codigos(*Tela), (std::vector<std::string>{"X001", "X002", "X003"}));
  auto& Grade = *Driver::Procura<TKvDbGrid>(*Tela, "DBGProdutos");
  Tela->FocusControl(&Grade);
  Driver::Pressiona(' ');
  EXPECT_EQ(Codigos(*Tela), (std::vector<std::string>{" 001", "X002", "X003"}));
  Driver::Pressiona(109);
  Clica(*Tela, "BtnGerar");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Não existem produtos selecionados."});
  EXPECT_FALSE(fs::exists(Pasta / "lista.txt"));
  Tela->FocusControl(&Grade);
  Driver::Pressiona(107);
  Driver::Pressiona(Teclas::VK_DOWN);
  Driver::Pressiona(' ');
  Aguarda();
  Clica(*Tela, "BtnGerar");
  EXPECT_EQ(LeArquivoExportacao(Pasta / "lista.txt"), "001;PRE\xC7O CAF\xC9 TORRADO\r\n003;PRE\xC7O P\xC3O\r\n");
}

// An existing file is overwritten only on "Sim"; "Não" keeps it and the
// list; a name with a folder or ".." is refused.
TEST_F(ExportacaoProdutos, ArquivoExistenteENomeSemPastas) {
  fs::create_directories(Pasta);
  std::ofstream(Pasta / "lista.txt", std::ios::binary) << "antigo";
  auto Tela = Abre("TExportacaoProdutos");
  Pesquisa(*Tela);
  Roteiro.Responde("Não");
  Clica(*Tela, "BtnGerar");
  EXPECT_EQ(Roteiro.Textos(),
            std::vector<std::string>{"Já existe um arquivo de remessa com este nome. Deseja sobrepor o arquivo ?"});
  EXPECT_EQ(LeArquivoExportacao(Pasta / "lista.txt"), "antigo");
  EXPECT_EQ(Tela->ActiveControl(), Tela->ControleDoCampo("Arquivo"));
  EXPECT_TRUE(Driver::Procura<TControl>(*Tela, "BtnGerar")->Enabled());
  DigitaESai(*Tela, "DBEDArquivo", "../fora.txt", "DBEDDiretorio");
  Clica(*Tela, "BtnGerar");
  EXPECT_EQ(Roteiro.Textos().back(), "Informe apenas o nome do arquivo, sem pastas nem \"..\".");
  EXPECT_FALSE(fs::exists(Pasta.parent_path() / "fora.txt"));
  DigitaESai(*Tela, "DBEDArquivo", "lista.txt", "DBEDDiretorio");
  Roteiro.Responde("Sim");
  Aguarda();
  Clica(*Tela, "BtnGerar");
  EXPECT_EQ(LeArquivoExportacao(Pasta / "lista.txt").substr(0, 4), "001;");
}

// The product data: the coffee's group is its first row's; Esc closes the
// list; a product without a price is left out; a price table that does not
// exist gives no row.
TEST_F(ExportacaoProdutos, DadosPelaTabelaEPrimeiroGrupo) {
  auto Tela = Abre("TExportacaoProdutos");
  Pesquisa(*Tela);
  auto& Grade = *Driver::Procura<TKvDbGrid>(*Tela, "DBGProdutos");
  TClientDataSet& D = *Grade.DataSource()->DataSet();
  ASSERT_TRUE(Vai(D, "CODIGOPRODUTO", "001"));
  EXPECT_EQ(D.FieldByName("CODIGOGRUPO").AsString() + " " + D.FieldByName("DESCRICAOGRUPOPRODUTO").AsString(),
            "20 MERCEARIA");
  EXPECT_EQ(D.FieldByName("MARCA").AsString(), "ACME");
  EXPECT_EQ(D.FieldByName("CODIGOUNIDADE").AsString(), "UN");
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(D.Active());
  EXPECT_TRUE(Driver::Procura<TWinControl>(*Tela, "DBLCFK_TabelaPrecoVenda")->CanFocus());
  Sessao.Executa({"update PRECOVENDA set VALOR = 0 where PK = 2"});
  Pesquisa(*Tela);
  EXPECT_EQ(Codigos(*Tela), (std::vector<std::string>{"X001"}));
  Driver::Pressiona(Teclas::VK_ESCAPE);
  // The company and the price table are joined to every product.
  TKvClientDataSet Dados;
  Dados.RemoteServer = &Tela->Modulo();
  for (const auto& [Tabela, Linhas] : {std::pair{1, 3}, std::pair{999, 0}}) {
    AbreDadosExportacaoProdutos(Dados, {.TabelaPreco = Tabela, .SomenteComPreco = false, .SomenteComSaldo = false});
    EXPECT_EQ(Dados.RecordCount(), Linhas) << Tabela;
  }
}

// "Sal&var Configurações" keeps the three check boxes' states, on "Sim"
// only, for the next opening.
TEST_F(ExportacaoProdutos, ConfiguracoesSalvasDasCaixas) {
  {
    auto Tela = Abre("TExportacaoProdutos");
    Driver::Clica(*Driver::Procura<TCustomCheckBox>(*Tela, "DBCKSomenteComSaldo"));
    Driver::Clica(*Driver::Procura<TCustomCheckBox>(*Tela, "DBCKIncluirInativos"));
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnSalvarConfiguracoes");
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Sobrepõe Configuração Anterior"});
  }
  auto Tela = Abre("TExportacaoProdutos");
  EXPECT_EQ(Tela->DataSet().FieldByName("SomenteComPreco").AsString() + Tela->DataSet().FieldByName("SomenteComSaldo").AsString() +
                Tela->DataSet().FieldByName("IncluirInativos").AsString(),
            "SNS");
  Driver::Clica(*Driver::Procura<TCustomCheckBox>(*Tela, "DBCKSomenteComPreco"));
  Clica(*Tela, "BtnSalvarConfiguracoes");
  auto Outra = Abre("TExportacaoProdutos");
  EXPECT_EQ(Outra->DataSet().FieldByName("SomenteComPreco").AsString(), "S");
}

// The button row starts where the hidden "&Confirma" stood, its buttons side
// by side without overlapping.
TEST_F(ExportacaoProdutos, BotoesNoLugarDoConfirma) {
  auto Tela = Abre("TExportacaoProdutos");
  auto* Confirma = Driver::Procura<TControl>(*Tela, "BtnConfirma");
  EXPECT_FALSE(Confirma->Visible());
  EXPECT_FALSE(Driver::Procura<TControl>(*Tela, "BtnCancela")->Visible());
  int Direita = Confirma->Left();
  for (const char* Nome : {"BtnPesquisa", "BtnGerar", "BtnCancelaGeracao", "BtnSalvarConfiguracoes", "BtnSair"}) {
    auto* B = Driver::Procura<TControl>(*Tela, Nome);
    EXPECT_TRUE(B->Visible()) << Nome;
    if (Direita == Confirma->Left()) EXPECT_EQ(B->Left(), Direita) << Nome;
    else EXPECT_GT(B->Left(), Direita) << Nome;
    EXPECT_LT(B->Left() - Direita, 20) << Nome;
    Direita = B->Left() + B->Width();
  }
}

// The layout's pieces: the kinds exclusive, a calculated piece with a name
// the product data lacks refused, and a piece saved as number 2 pushes the
// old 2 to 3 and the old 3 to 4.
TEST_F(ExportacaoProdutos, PecasDoLayout) {
  auto Tela = Abre("TCadConfigExportacaoProdutos", 5);
  TTelaGenerica::TDetalhe& Pecas = *Tela->Detalhe("Campos");
  Clica(*Tela, "BtnAltera");
  Clica(*Tela, "BtnInclueCampos");
  DigitaESai(*Tela, "DBEDOrdemCampos", "2", "DBCBCampoCampos");
  Driver::Digita("MARCA");
  Tela->FocusControl(Pecas.Controles.at("TEXTOFIXO"));
  Driver::Digita("|");
  Tela->FocusControl(Pecas.Controles.at("CALCULADO"));
  EXPECT_EQ(Pecas.DataSet.FieldByName("CAMPO").AsString(), "");
  EXPECT_EQ(Pecas.DataSet.FieldByName("TEXTOFIXO").AsString(), "|");
  Driver::Digita("precoproduto * DESCONTO");
  Tela->FocusControl(Pecas.Controles.at("ORDEM"));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Expressão Inválida."});
  EXPECT_EQ(Tela->ActiveControl(), Pecas.Controles.at("CALCULADO"));
  Roteiro.Responde(TRespostaMensagem::Enter);
  DigitaESai(*Tela, "DBEDCalculadoCampos", "precoproduto * 2", "DBEDOrdemCampos");
  EXPECT_EQ(Roteiro.Textos().size(), 1u);
  EXPECT_EQ(Pecas.DataSet.FieldByName("TEXTOFIXO").AsString(), "");
  Clica(*Tela, "BtnGravaCampos");
  if (Pecas.Barra->EditandoItem()) Clica(*Tela, "BtnCancelaCampos");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select PK, ORDEM from CAMPOSEXPORTACAOPRODUTO where FK_CONFIGEXPORTACAOPRODUTOS = 5"
                          " order by ORDEM"),
            (TLinhas{{"51", "1"}, {"201", "2"}, {"52", "3"}, {"53", "4"}}));
}

// "Exporta" writes the layout's transfer text (compared with its file);
// "Importa" reads it into a new layout: new keys, the same pieces, no code.
// A block of another dataset or an unknown field stops the import with
// nothing applied; a missing file is told.
TEST_F(ExportacaoProdutos, TransferenciaDoLayout) {
  fs::create_directories(Pasta);
  const fs::path Arquivo = Pasta / "layout.txt";
  {
    auto Tela = Abre("TCadConfigExportacaoProdutos", 5);
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(Form);
      EXPECT_EQ(Dialogo.Caption(), "Exportar no arquivo:");
      EXPECT_EQ(Dialogo.EDNome->Text(), "Config.Exportação Produtos - Ponto e vírgula");
      Dialogo.EDNome->SetText(Arquivo.string());
      Driver::Clica(*Dialogo.BtnSalvar);
    });
    Clica(*Tela, "BtnExporta");
  }
  EXPECT_EQ(LeArquivoExportacao(Arquivo), Esperado("transferencia.txt"));
  const std::string Texto = LeArquivoExportacao(Arquivo);
  const struct {
    std::string Conteudo, Mensagem;
  } Recusados[] = {
      {Texto + "\r\n@@@cdsUsuarios-G_Usuarios..@@@\r\nPK=\r\n$$$", "cdsUsuarios não encontrada."},
      {std::string(Texto).replace(Texto.find("ORDEM=1"), 7, "SENHA=1"),
       "Campo SENHA não encontrado em cdsCamposExportacaoProduto."},
  };
  auto Tela = Abre("TCadConfigExportacaoProdutos", 5);
  for (const auto& R : Recusados) {
    SCOPED_TRACE(R.Mensagem);
    std::ofstream(Pasta / "recusado.txt", std::ios::binary) << R.Conteudo;
    Janelas.RespondeArquivo((Pasta / "recusado.txt").string());
    Clica(*Tela, "BtnImporta");
    EXPECT_EQ(Roteiro.Textos().back(), R.Mensagem);
    EXPECT_EQ(Sessao.Valor("select count(*) from CONFIGEXPORTACAOPRODUTOS"), "1");
  }
  Janelas.RespondeArquivo((Pasta / "nenhum.txt").string());
  Clica(*Tela, "BtnImporta");
  EXPECT_EQ(Roteiro.Textos().back(), (Pasta / "nenhum.txt").string() + " não existe.");
  const size_t Ditos = Roteiro.Textos().size();
  // The file names other generators: the keys still come from the layout's.
  std::string Outro = Texto;
  Outro.replace(Outro.find("G_ConfigExportacaoProdutos"), 26, "G_USUARIOS");
  std::ofstream(Pasta / "outro.txt", std::ios::binary) << Outro;
  Janelas.RespondeArquivo((Pasta / "outro.txt").string());
  Clica(*Tela, "BtnImporta");
  EXPECT_EQ(Janelas.Mostrados().back().Classe + " " + Janelas.Mostrados().back().Caption + " " +
                Janelas.Mostrados().back().Arquivo,
            "TOpenDialog Importar do arquivo: Config. Exportação Produtos");
  EXPECT_EQ(Roteiro.Textos().size(), Ditos);
  EXPECT_EQ(Tela->DataSet().Pk(), 101);
  EXPECT_EQ(Sessao.Linhas("select coalesce(CODIGO, 0), DESCRICAO, NOMEARQUIVO from CONFIGEXPORTACAOPRODUTOS where PK = 101"),
            (TLinhas{{"0", "Ponto e vírgula", "lista.txt"}}));
  EXPECT_EQ(Sessao.Linhas("select PK, ORDEM, coalesce(CAMPO, ''), coalesce(TEXTOFIXO, ''), coalesce(CALCULADO, '')"
                          " from CAMPOSEXPORTACAOPRODUTO where FK_CONFIGEXPORTACAOPRODUTOS = 101 order by ORDEM"),
            (TLinhas{{"201", "1", "CODIGOPRODUTO", "", ""},
                     {"202", "2", "", ";", ""},
                     {"203", "3", "", "", "\"PREÇO \" || DESCRICAO"}}));
}

// The demonstration data as the database tool loads it: the first search,
// with price and stock, lists the screw, the paint and the drill the
// warehouse holds, and its ready layout writes their lines.
class ExportacaoProdutosDemonstracao : public ExportacaoProdutosTelas {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
};

TEST_F(ExportacaoProdutosDemonstracao, ProdutoComSaldoNoPrimeiroDia) {
  auto Tela = Abre("TExportacaoProdutos");
  Pesquisa(*Tela);
  EXPECT_EQ(Codigos(*Tela), (std::vector<std::string>{"X01.001.0001", "X01.003.0001", "X01.003.0002"}));
  Aguarda();
  Clica(*Tela, "BtnGerar");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(LeArquivoExportacao(Pasta / "ListaPrecos.txt"),
            "01.001.0001;Parafuso sextavado 1/4 x 2 pol;UN;0.85\r\n"
            "01.003.0001;Tinta acr\xEDlica branca 18 L;UN;249.90\r\n"
            "01.003.0002;Furadeira de impacto 650 W;UN;489.00\r\n");
}

// "Família" takes a code's beginning that is no variant's, or a variant's
// whole code, with no question: the products whose code begins with it.
TEST_F(ExportacaoProdutosDemonstracao, FamiliaDigitadaOuDeUmaVariante) {
  auto Tela = Abre("TExportacaoProdutos");
  const struct {
    std::string Familia;
    std::vector<std::string> Codigos;
  } Casos[] = {{"01.001.", {"X01.001.0001", "X01.001.0002"}}, {"01.002.0001", {"X01.002.0001"}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Familia);
    DigitaESai(*Tela, "DBLCFamilia", C.Familia, "DBLCFK_TabelaPrecoVenda");
    EXPECT_EQ(Tela->DataSet().FieldByName("Familia").AsString(), C.Familia);
    Pesquisa(*Tela, false);
    EXPECT_EQ(Codigos(*Tela), C.Codigos);
    Driver::Pressiona(Teclas::VK_ESCAPE);
  }
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

}  // namespace
