// The product text export: the products of the company chosen by group,
// brand, code family, price table and unit, with their price and stock,
// every one marked at first; one line per marked product, in the grid's
// order, written in the chosen layout to a file of the chosen folder.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/DadosExportacaoProdutos.h"
#include "platform/base/Texto.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/produtos/ExportacaoProdutos.h"

extern const DefinicaoTela ExportacaoProdutos;

namespace {

namespace CT = CamposTela;

constexpr uint16_t TeclaMaisExportacao = 107, TeclaMenosExportacao = 109;  // the keypad's + and -
constexpr const char* ArquivoPadraoExportacao = "Produtos.txt";

std::string AvaliaPecaExportacao(const std::string& Expressao, const TClientDataSet& Linha) {
  return TKvInterpretador().AvaliaComMetodo(Expressao, [&Linha](const std::string& Nome) {
    std::string Valor;
    ValorCampoParaFormula(Utf8::Apara(Nome), Linha, Valor);
    return Valor;
  });
}

// A picture of the decimals for the grid's numbers.
std::string FormatoCasas(int Casas) { return Casas > 0 ? "#,##0." + std::string(Casas, '0') : "#,##0"; }

class TExportacaoProdutos : public TTelaGenerica {
public:
  explicit TExportacaoProdutos(TComponent* Dono) : TTelaGenerica(Dono, ExportacaoProdutos) {
    ConfiguracaoPadrao = new TKvConfiguracaoPadraoForm(this);
    ConfiguracaoPadrao->SetName("KvConfiguracaoPadraoForm");
    cdsDadosProdutos.RemoteServer = &Modulo();
    cdsDadosProdutos.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
    cdsLayout.RemoteServer = &Modulo();
    cdsLayout.ProviderName = "dspConfigExportacaoProdutos";
    CriaGrade();
    EscondeConfirmaCancela();
    // A beginning that is no variant's whole code is taken as typed.
    auto& Familia = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("Familia"));
    Familia.RelacionamentoObrigatorio = false;
    Familia.ConfirmaNaoRelacionamento = false;
    Controle("BtnPesquisa").OnClick = [this](TComponent*) { Pesquisa(); };
    Controle("BtnGerar").OnClick = [this](TComponent*) { Gera(); };
    Controle("BtnCancelaGeracao").OnClick = [this](TComponent*) { Cancela(); };
    Controle("BtnSalvarConfiguracoes").OnClick = [this](TComponent*) { SalvaConfiguracoes(); };
    Controle("BtnSair").OnClick = [this](TComponent*) { Close(); };
    Controle("BtnDiretorio").OnClick = [this](TComponent*) { EscolhePasta(); };
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  }
  ~TExportacaoProdutos() override { DBGProdutos->SetDataSource(nullptr); }

  void Mostra();
  void MudaLayout();

private:
  TControl& Controle(const char* Nome) { return dynamic_cast<TControl&>(*FindComponent(Nome)); }
  TField& Parametro(const char* Nome) { return DataSet().FieldByName(Nome); }
  std::string Texto(const char* Nome) { return Utf8::Apara(Parametro(Nome).AsString()); }
  void AtribuiTexto(const char* Nome, const std::string& Valor) {
    if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
    Parametro(Nome).SetAsString(Valor);
  }
  TWinControl& Grupo(const char* Nome) { return dynamic_cast<TWinControl&>(*FindComponent(Nome)); }
  // What the controls hold written to the row (a check box writes on leaving).
  void GravaControles() {
    if (DataSet().State() == TDataSetState::dsBrowse) return;
    DataSet().Post();
    DataSet().Edit();
  }
  bool Listando() const { return cdsDadosProdutos.Active(); }
  void EscondeConfirmaCancela();
  void CriaGrade();
  void Estado();
  void Pesquisa();
  void Gera();
  void Cancela();
  void SalvaConfiguracoes();
  void EscolhePasta();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void Tecla(uint16_t& Key, TShiftState Shift);
  std::vector<TPecaExportacao> PecasDoLayout(int Layout);

  TKvConfiguracaoPadraoForm* ConfiguracaoPadrao = nullptr;
  TKvClientDataSet cdsDadosProdutos, cdsLayout;
  TDataSource dsDadosProdutos{&cdsDadosProdutos};
  TKvDbGrid* DBGProdutos = nullptr;
  int FLayoutMostrado = -1;  // the layout whose folder and file are shown
};

// The dialog's "&Confirma" and "C&ancela" hidden, the other buttons of the
// row moved into their place.
void TExportacaoProdutos::EscondeConfirmaCancela() {
  TControl& Confirma = Controle("BtnConfirma");
  TControl& Cancela = Controle("BtnCancela");
  const int Recuo = Controle("BtnPesquisa").Left() - Confirma.Left();
  Confirma.SetVisible(false);
  Cancela.SetVisible(false);
  TWinControl& Linha = *Confirma.Parent();
  for (TControl* C : Linha.Controls())
    if (C->Visible()) C->SetLeft(C->Left() - Recuo);
}

void TExportacaoProdutos::CriaGrade() {
  TWinControl& Painel = PanelDados();
  auto* Diretorio = ControleDoCampo("Diretorio");
  auto& Pasta = Controle("BtnDiretorio");
  // The folder button beside the folder's edit, in its group.
  Pasta.SetParent(Diretorio->Parent());
  Pasta.SetBounds(Diretorio->Left() + Diretorio->Width() + 4, Diretorio->Top(), 30, Diretorio->Height());
  TWinControl& Dados = *Diretorio->Parent();
  Dados.SetWidth(std::max(Dados.Width(), Pasta.Left() + Pasta.Width() + 8));
  Painel.SetAlign(alTop);
  auto* Lista = CriaEm<TPanel>(*this, *this, "PnlProdutos");
  Lista->SetAlign(alClient);
  DBGProdutos = CriaEm<TKvDbGrid>(*this, *Lista, "DBGProdutos");
  DBGProdutos->SetDataSource(&dsDadosProdutos);
  int Largura = 0;
  for (const auto& [Campo, Titulo, Tamanho] :
       {std::tuple{"CalcMarcado", "X", 2}, std::tuple{"CODIGOPRODUTO", "Produtos", 14},
        std::tuple{"DESCRICAO", "Descrição", 36}, std::tuple{"MARCA", "Marca", 14}, std::tuple{"PRECOPRODUTO", "Preço", 11},
        std::tuple{"CODIGOUNIDADE", "Unid", 5}, std::tuple{"SALDOESTOQUE", "Saldo", 11}}) {
    TColumn* Coluna = DBGProdutos->AdicionaColuna(Campo);
    Coluna->Title = Titulo;
    Coluna->Width = LarguraDe(Tamanho);
    Largura += Coluna->Width;
  }
  DBGProdutos->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = Listando() && !cdsDadosProdutos.IsEmpty() && cdsDadosProdutos.FieldByName("CalcMarcado").AsString() == "X";
  };
  DBGProdutos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  DBGProdutos->SetBounds(8, 4, Largura + 30, 260);
  Painel.SetHeight(Painel.Height());
  SetClientWidth(std::max(ClientWidth(), DBGProdutos->Width() + 16));
  SetClientHeight(ClientHeight() + DBGProdutos->Height() + 8);
}

void TExportacaoProdutos::Estado() {
  Grupo("GrpSelecao").SetEnabled(!Listando());
  Grupo("GrpDados").SetEnabled(Listando());
  Controle("BtnPesquisa").SetEnabled(!Listando());
  Controle("BtnSalvarConfiguracoes").SetEnabled(!Listando());
  Controle("BtnGerar").SetEnabled(Listando());
  Controle("BtnCancelaGeracao").SetEnabled(Listando());
  DBGProdutos->SetEnabled(Listando());
}

void TExportacaoProdutos::Mostra() {
  if (const int Tabela = LeTabelaPreco()) {
    if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
    Parametro("FK_TabelaPrecoVenda").SetAsInteger(Tabela);
  }
  MudaLayout();
  ConfiguracaoPadrao->AplicaPadroes();
  Estado();
  if (TWinControl* Primeiro = ControleDoCampo("FK_GrupoProdutos"); Primeiro && Primeiro->CanFocus())
    FocusControl(Primeiro);
}

// The layout's folder, else the saved one, else the documents folder; its
// file, else "Produtos.txt".
void TExportacaoProdutos::MudaLayout() {
  const int Layout = Parametro("FK_ConfigExportacaoProdutos").AsInteger();
  if (Layout == FLayoutMostrado) return;
  FLayoutMostrado = Layout;
  std::string Pasta, Arquivo;
  if (Layout) {
    cdsLayout.Close();
    if (cdsLayout.Params.Count() == 0) cdsLayout.FetchParams();
    cdsLayout.Params.ParamByName("Pk").Value = TValor::Inteiro32(Layout);
    cdsLayout.Abre();
    if (!cdsLayout.IsEmpty()) {
      Pasta = Utf8::Apara(cdsLayout.FieldByName("CAMINHOARQUIVO").AsString());
      Arquivo = Utf8::Apara(cdsLayout.FieldByName("NOMEARQUIVO").AsString());
    }
    cdsLayout.Close();
  }
  if (Pasta.empty()) Pasta = Utf8::Apara(LeIni("Client", "DirExportacaoProdutos", ""));
  if (Pasta.empty()) Pasta = PastaMeusDocumentos();
  AtribuiTexto("Diretorio", Pasta);
  AtribuiTexto("Arquivo", Arquivo.empty() ? ArquivoPadraoExportacao : Arquivo);
}

void TExportacaoProdutos::Pesquisa() {
  if (Listando() || !ValidaCamposObrigatorios(Grupo("GrpSelecao"))) return;
  GravaControles();
  const auto Chave = [this](const char* Nome) { return Parametro(Nome).AsInteger(); };
  const TFiltroDadosProdutos Filtro{.TabelaPreco = Chave("FK_TabelaPrecoVenda"),
                                    .GrupoProduto = Chave("FK_GrupoProdutos"),
                                    .Marca = Chave("FK_Marcas"),
                                    .Unidade = Chave("FK_UnidadeMedida"),
                                    .Familia = Texto("Familia"),
                                    .SomenteComPreco = Texto("SomenteComPreco") != "N",
                                    .SomenteComSaldo = Texto("SomenteComSaldo") != "N",
                                    .IncluiInativos = Texto("IncluirInativos") == "S"};
  ExecutaAguardandoMetodo(this, "Verificando Produtos.", [&] { AbreDadosExportacaoProdutos(cdsDadosProdutos, Filtro); });
  if (!Listando()) return;
  const int Saldo = std::max(CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger(),
                             CampoConfiguracaoLoja("CasasDecimaisQtdeSaida").AsInteger());
  cdsDadosProdutos.FieldByName("SALDOESTOQUE").DisplayFormat = FormatoCasas(Saldo);
  cdsDadosProdutos.FieldByName("PRECOPRODUTO").DisplayFormat =
      FormatoCasas(CampoConfiguracaoLoja("CasasDecimaisValores").AsInteger());
  cdsDadosProdutos.MarcaTodas(true, "CalcMarcado", "X", " ");
  cdsDadosProdutos.First();
  Estado();
  if (TWinControl* Layout = ControleDoCampo("FK_ConfigExportacaoProdutos"); Layout && Layout->CanFocus())
    FocusControl(Layout);
}

std::vector<TPecaExportacao> TExportacaoProdutos::PecasDoLayout(int Layout) {
  cdsLayout.Close();
  if (cdsLayout.Params.Count() == 0) cdsLayout.FetchParams();
  cdsLayout.Params.ParamByName("Pk").Value = TValor::Inteiro32(Layout);
  cdsLayout.Abre();
  std::vector<std::tuple<int, int, TPecaExportacao>> Lidas;
  if (!cdsLayout.IsEmpty()) {
    TKvClientDataSet Pecas;
    Pecas.SetDataSetField(&cdsLayout.FieldByName("QCamposExportacaoProduto"));
    for (Pecas.First(); !Pecas.Eof(); Pecas.Next())
      Lidas.emplace_back(Pecas.FieldByName("ORDEM").AsInteger(), Pecas.FieldByName("PK").AsInteger(),
                         TPecaExportacao{.Campo = Utf8::Apara(Pecas.FieldByName("CAMPO").AsString()),
                                         .TextoFixo = Pecas.FieldByName("TEXTOFIXO").AsString(),
                                         .Calculado = Pecas.FieldByName("CALCULADO").AsString()});
  }
  cdsLayout.Close();
  std::stable_sort(Lidas.begin(), Lidas.end(), [](const auto& A, const auto& B) {
    return std::tie(std::get<0>(A), std::get<1>(A)) < std::tie(std::get<0>(B), std::get<1>(B));
  });
  std::vector<TPecaExportacao> Pecas;
  for (auto& L : Lidas) Pecas.push_back(std::move(std::get<2>(L)));
  return Pecas;
}

void TExportacaoProdutos::Gera() {
  if (!Listando() || !ValidaCamposObrigatorios(Grupo("GrpDados"))) return;
  GravaControles();
  const std::string Arquivo = Texto("Arquivo");
  if (!NomeArquivoExportacaoAceito(Arquivo)) {
    Mensagem(MensagemNomeArquivoExportacao, 1);
    return FocusControl(ControleDoCampo("Arquivo"));
  }
  bool Marcado = false;
  for (cdsDadosProdutos.First(); !cdsDadosProdutos.Eof() && !Marcado; cdsDadosProdutos.Next())
    Marcado = cdsDadosProdutos.FieldByName("CalcMarcado").AsString() == "X";
  cdsDadosProdutos.First();
  if (!Marcado) {
    Mensagem("Não existem produtos selecionados.", 1);
    return;
  }
  const std::string Pasta = Texto("Diretorio");
  const std::filesystem::path Destino = std::filesystem::path(Pasta) / Arquivo;
  if (std::filesystem::exists(Destino) &&
      Mensagem("Já existe um arquivo de remessa com este nome. Deseja sobrepor o arquivo ?", 3, bmNao) != mrYes)
    return FocusControl(ControleDoCampo("Arquivo"));
  bool Gravou = false;
  ExecutaAguardandoMetodo(this, "Gerando Arquivo.", [&] {
    const std::vector<TPecaExportacao> Pecas = PecasDoLayout(Parametro("FK_ConfigExportacaoProdutos").AsInteger());
    const std::string Conteudo = ConteudoExportacao(cdsDadosProdutos, Pecas, AvaliaPecaExportacao, "CalcMarcado");
    try {
      Gravou = CriaPasta(Pasta) && GravaTextoArquivo(Destino.string(), Conteudo);
    } catch (const std::exception&) {
      Gravou = false;
    }
  });
  if (!Gravou) {
    Mensagem(Destino.string() + " não pode ser criado.", 1);
    return;
  }
  Cancela();
  GravaIni("Client", "DirExportacaoProdutos", Pasta);
}

void TExportacaoProdutos::Cancela() {
  cdsDadosProdutos.Close();
  Estado();
  if (TWinControl* Primeiro = ControleDoCampo("FK_GrupoProdutos"); Primeiro && Primeiro->CanFocus())
    FocusControl(Primeiro);
}

void TExportacaoProdutos::SalvaConfiguracoes() {
  if (Mensagem("Sobrepõe Configuração Anterior", 3, bmNao) != mrYes) return;
  std::vector<tComponentePropriedade> Pares;
  for (const char* Campo : {"SomenteComPreco", "SomenteComSaldo", "IncluirInativos"})
    Pares.push_back(TKvConfiguracaoPadraoForm::MontaComponentePropriedade(ControleDoCampo(Campo), "Checked"));
  ConfiguracaoPadrao->GravaPadroes(Pares);
}

void TExportacaoProdutos::EscolhePasta() {
  const std::string Escolhida = AbreDirectoryDialog(Texto("Diretorio"));
  if (!Escolhida.empty()) AtribuiTexto("Diretorio", Escolhida);
  if (TWinControl* D = ControleDoCampo("Diretorio")) FocusControl(D);
}

void TExportacaoProdutos::MarcaDesmarca() {
  if (!Listando() || cdsDadosProdutos.IsEmpty()) return;
  cdsDadosProdutos.MarcaLinha(cdsDadosProdutos.FieldByName("CalcMarcado").AsString() != "X", "CalcMarcado", "X", " ");
}

void TExportacaoProdutos::MarcaTodos(bool Marca) {
  if (Listando()) cdsDadosProdutos.MarcaTodas(Marca, "CalcMarcado", "X", " ");
}

void TExportacaoProdutos::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Shift != 0) return;
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    Listando() ? Cancela() : Close();
    return;
  }
  if (!Listando() || ActiveControl() != DBGProdutos) return;
  if (Key == TeclaMaisExportacao || Key == TeclaMenosExportacao) {
    MarcaTodos(Key == TeclaMaisExportacao);
    Key = 0;
  } else if (Key == ' ') {
    MarcaDesmarca();
    Key = 0;
  }
}

// A product code's beginning, typed or a variant's code picked from the list.
DefinicaoCampo CampoFamilia() {
  DefinicaoCampo C = CT::Lookup("Familia", "Família", "CodigosGradeProdutos");
  C.Tamanho = 60;
  C.TamanhoDigitado = 20;
  C.Maiusculas = true;
  return C;
}

TExportacaoProdutos& Exportacao(TTelaGenerica& Tela) { return dynamic_cast<TExportacaoProdutos&>(Tela); }

}  // namespace

extern const DefinicaoTela ExportacaoProdutos{
    .Classe = "TExportacaoProdutos",
    .Caption = "Exportação de Produtos",
    .Rotina = "AbreExportacaoProdutos",
    .Argumentos = "",
    .Modulo = "DMCadConfigExportacaoProdutos",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos = {{.Nome = "GrpSelecao",
                .Caption = "Seleção",
                .Campos = {CT::Lookup("FK_GrupoProdutos", "Grupo Produto", "GrupoProdutos"),
                           CT::Lookup("FK_Marcas", "Marca", "Marcas"),
                           CampoFamilia(),
                           CT::Lookup("FK_TabelaPrecoVenda", "Tabela de Preço", "TabelaPrecoVenda", true),
                           CT::Lookup("FK_UnidadeMedida", "Unidade Medida Estoque", "UnidadeMedida"),
                           CT::SimNao("SomenteComPreco", "Somente com Preço Definido"),
                           CT::SimNao("SomenteComSaldo", "Somente com Saldo de Estoque", true),
                           CT::SimNao("IncluirInativos", "Incluir Inativos", true)}},
               {.Nome = "GrpDados",
                .Caption = "Dados",
                .Campos = {CT::Lookup("FK_ConfigExportacaoProdutos", "Configuração", "ConfigExportacaoProdutos", true),
                           CT::Texto("Diretorio", "Diretório", 250, false, 50),
                           CT::Obrigatorio(CT::Texto("Arquivo", "Arquivo", 100, false, 30))}}},
    .Padroes = {{"SomenteComPreco", "S"}, {"SomenteComSaldo", "S"}, {"IncluirInativos", "N"}},
    .Botoes = {{"BtnPesquisa", "&Pesquisa"},
               {"BtnGerar", "&Gerar"},
               {"BtnCancelaGeracao", "C&ancela"},
               {"BtnSalvarConfiguracoes", "Sal&var Configurações"},
               {"BtnSair", "Sair"},
               {"BtnDiretorio", "..."}},
    .Eventos = {{"TExportacaoProdutos", "OnShow", [](TTelaGenerica& T) { Exportacao(T).Mostra(); }},
                {"DBLCFK_ConfigExportacaoProdutos", "OnExit", [](TTelaGenerica& T) { Exportacao(T).MudaLayout(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TExportacaoProdutos(Dono); },
};
