#include "forms/comum/TelaGenerica.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <fstream>
#include <stdexcept>

#include "Lib/controls/AddMessages.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditCnpjCpf.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/LookupsDependentes.h"
#include "forms/comum/PaginasCondicionais.h"
#include "forms/comum/Repeticao.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaArvore.h"
#include "forms/comum/TelaCores.h"
#include "forms/comum/TelaDadosChamador.h"
#include "forms/comum/TelaParametros.h"
#include "forms/comum/TelaRepetidos.h"
#include "forms/comum/TelaTeclas.h"
#include "platform/base/Texto.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"
#include "platform/data/MudancaCampo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/os/Programa.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

// An edit's frame and margins either side of its text; a check box's or
// option's box before its caption; a button's room beside its caption.
constexpr int MargemEdit = 10;
constexpr int LarguraMarca = 28;
constexpr int MargemBotao = 20;
constexpr int AlturaBarra = 35;
// The tabs over a page; the room around a page's contents.
constexpr int AlturaAbas = 30;
constexpr int MargemPagina = 8;
constexpr int AlturaGridItens = 120;
constexpr int AlturaGridLista = 240;

const char* Prefixo(TTipoCampo Tipo) {
  switch (Tipo) {
    case TTipoCampo::SimNao: return "DBCK";
    case TTipoCampo::Lista: return "DBCB";
    case TTipoCampo::Memo: return "DBMM";
    case TTipoCampo::Lookup: return "DBLC";
    case TTipoCampo::Opcoes: return "DBRG";
    default: return "DBED";
  }
}

// The text whose width the edit takes: its picture, a date, or as many
// characters as it shows.
std::string AmostraDoCampo(const DefinicaoCampo& C) {
  if (C.Tipo == TTipoCampo::Data) return "00/00/0000";
  if (C.TamanhoDigitado > 0) return std::string(static_cast<size_t>(C.TamanhoDigitado), 'X');
  if (C.Digitos > 0) return std::string(static_cast<size_t>(C.Digitos) + 1, '0');
  if (!C.Picture.empty()) return C.Picture;
  if (C.Tamanho > 0) return std::string(static_cast<size_t>(std::min(C.Tamanho, 60)), 'X');
  return std::string(10, 'X');
}

// The width of a check box's or options' captions, beside their boxes.
int LarguraMarcas(const DefinicaoCampo& C, const TFont& Fonte) {
  if (C.Tipo == TTipoCampo::SimNao) return TTelaGenerica::LarguraMarcado(C.Caption, Fonte);
  int Maior = 0;
  for (const auto& O : C.Opcoes) Maior = std::max(Maior, TTelaGenerica::LarguraTexto(O.first, Fonte));
  // The group's columns are of one width; its frame either side.
  return static_cast<int>(C.Opcoes.size()) * (Maior + LarguraMarca) + 16;
}

// A button as wide as its caption without the accelerator's "&".
int LarguraBotao(const std::string& Caption, int Minima) {
  std::string Texto = Caption;
  std::erase(Texto, '&');
  return std::max(TTelaGenerica::LarguraTexto(Texto) + MargemBotao, Minima);
}

// "number - name" items from a file of "number;name" lines; a line
// without a name gives the number alone.
std::vector<std::string> LeItens(const std::string& Arquivo) {
  std::vector<std::string> Itens;
  std::ifstream Entrada(PastaDoPrograma() + Arquivo);
  for (std::string Linha; std::getline(Entrada, Linha);) {
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    const size_t Separador = Linha.find(';');
    const std::string Numero = Utf8::Apara(Linha.substr(0, Separador));
    if (Numero.empty()) continue;
    const std::string Nome = Separador == std::string::npos ? "" : Utf8::Apara(Linha.substr(Separador + 1));
    Itens.push_back(Nome.empty() ? Numero : Numero + " - " + Nome);
  }
  return Itens;
}

template <class T>
void Vincula(T* Controle, TDataSource& Fonte, const DefinicaoCampo& C) {
  Controle->AtribuiDataSource(&Fonte);
  Controle->AtribuiDataField(C.Campo);
  Controle->Kovra()->SetObrigatorio(C.Obrigatorio);
}

}  // namespace

int TTelaGenerica::LarguraTexto(const std::string& Texto, const TFont& Fonte) {
  int Largura = 0, Altura = 0;
  Exibidor().MedeTexto(Fonte, Texto, 0, Largura, Altura);
  return Largura;
}

int TTelaGenerica::LarguraDe(const std::string& Texto, const TFont& Fonte) {
  return LarguraTexto(Texto, Fonte) + MargemEdit;
}

int TTelaGenerica::LarguraMarcado(const std::string& Caption, const TFont& Fonte) {
  return LarguraTexto(Caption, Fonte) + LarguraMarca;
}

void TTelaGenerica::AjustaPaginas() {
  auto* Paginas = dynamic_cast<TPageControl*>(FindComponent("PageControl"));
  if (!Paginas) return;
  int Direita = 0, Fundo = 0;
  for (int I = 0; I < Paginas->PageCount(); ++I)
    for (const TControl* C : Paginas->Pages(I)->Controls()) {
      Direita = std::max(Direita, C->Left() + C->Width());
      Fundo = std::max(Fundo, C->Top() + C->Height());
    }
  const int Base = Paginas->Top() + Paginas->Height();
  if (const int Acrescimo = Fundo + MargemPagina + AlturaAbas - Paginas->Height(); Acrescimo != 0) {
    for (TControl* Irmao : Paginas->Parent()->Controls())
      if (Irmao != Paginas && Irmao->Align() == alNone && Irmao->Top() >= Base) Irmao->SetTop(Irmao->Top() + Acrescimo);
    Paginas->SetHeight(Paginas->Height() + Acrescimo);
    if (FPanelDados->Align() == alTop) FPanelDados->SetHeight(FPanelDados->Height() + Acrescimo);
    SetClientHeight(ClientHeight() + Acrescimo);
  }
  if (Direita + 2 * MargemPagina > Paginas->Width()) {
    Paginas->SetWidth(Direita + 2 * MargemPagina);
    SetClientWidth(std::max(ClientWidth(), Paginas->Left() + Paginas->Width() + MargemPagina));
  }
  AlinhaControles();
}

int TTelaGenerica::LarguraDe(int Caracteres) { return LarguraDe(std::string(static_cast<size_t>(Caracteres), 'X')); }

int TTelaGenerica::PoeColunas(TKvDbGrid& Grade, const std::vector<DefinicaoColuna>& Colunas) {
  int Largura = 24;
  for (const DefinicaoColuna& C : Colunas) {
    TColumn* Coluna = Grade.AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = std::max(LarguraDe(C.Largura), LarguraDe(C.Titulo));
    Largura += Coluna->Width;
  }
  return Largura;
}


TTelaGenerica::TTelaGenerica(TComponent* Dono, const DefinicaoTela& Definicao)
    : TForm(Dono), FDefinicao(Definicao), FClasse(Definicao.Classe.c_str(), &TForm::ClasseEstatica()) {
  // The rights rows know the form by its class without the "T".
  SetName(Definicao.Classe.substr(1));
  SetCaption(Definicao.Caption);
  SetPosition(poScreenCenter);
  FModulo.ChildName = Definicao.Modulo;
  if (TDMClient* Cliente = DMClient()) FModulo.ParentConnection = &Cliente->SCGeralLoja;
  FDataSet.RemoteServer = &FModulo;
  FDataSet.ProviderName = Definicao.Provedor;
  FDataSet.UsaSelectPrimeiro = Definicao.Barra.SelectPrimeiro;
  // Only a registration's toolbar has items to follow and room for buttons; a query shows them.
  assert(Definicao.Tipo == TTipoTela::Cadastro || Consulta() || Definicao.Detalhes.empty());
  assert(!Lista() || Definicao.Botoes.empty());
  assert(Definicao.Tipo == TTipoTela::Cadastro || Definicao.Linhas.empty());
  assert(Definicao.Tipo == TTipoTela::Cadastro || Definicao.Arvore.Nome.empty());
  for (const DefinicaoLinha& L : Definicao.Linhas) FLinhas.emplace_back(L);
  CriaCamposCalculados(FDataSet, Definicao.Calculados, Definicao.Agregados);
  for (const DefinicaoMemoria& M : Definicao.Memorias) PreparaMemoria(FMemorias.emplace_back(M).DataSet, M);
  try {
    if (Definicao.Tipo == TTipoTela::Cadastro) CriaBarra();
    FPanelDados = CriaEm<TPanel>(*this, *this, "PanelDados");
    if (Consulta()) {
      CriaConsulta();
      return;
    }
    int Direita = 0;
    int Topo = Lista() ? CriaBarraLista(Direita) : PoeCampos(*FPanelDados, Definicao.Campos, Direita);
    CriaGrupos(*FPanelDados, Definicao.Grupos, Topo, Direita);
    CriaPaginas(Topo, Direita);
    CriaDetalhes(*FPanelDados, "", Topo, Direita);
    CriaRepeticoes(Topo, Direita);
    if (FDetalhes.size() != Definicao.Detalhes.size())
      throw std::logic_error(Definicao.Classe + ": detalhe numa página desconhecida");
    if (Dialogo() || Parametros()) {
      CriaBotoesDialogo();
      Topo = CriaGridDialogo(*this, Topo, Direita);
    } else {
      CriaGrid();
      if (FBarra) CriaBotoes();
    }
    // The toolbar's buttons, the extra ones too, within the form.
    if (FBarra)
      for (const TControl* C : FBarra->Controls()) Direita = std::max(Direita, C->Left() + C->Width());
    SetClientWidth(std::max(Direita + 16, 560));
    if (Lista()) {
      // The fields over the grid of the rows.
      SetClientHeight(Topo + AlturaGridLista);
      FPanelDados->SetAlign(alTop);
      FPanelDados->SetHeight(Topo);
    } else {
      SetClientHeight(AlturaBarra + std::max(Topo, 120));
      FPanelDados->SetAlign(alClient);
    }
    if (FGrid) FGrid->SetAlign(alClient);
    if (FGrid) CriaRodapeGrid(*this, *FGrid, Definicao.Colunas, "Rod" + FGrid->Name().substr(3));
    if (!Definicao.Arvore.Nome.empty()) FArvore = std::make_unique<TArvoreTela>(*this, Definicao.Arvore);
    AlinhaControles();
    LigaEventos();
    FinalizaCarga();
  } catch (...) {
    // A definition that does not build: the controls go before the dataset.
    while (!Components().empty()) delete Components().back();
    throw;
  }
}

TTelaGenerica::~TTelaGenerica() {
  FCores.clear();  // they paint the controls
  // The controls go before the dataset and its data source.
  while (!Components().empty()) delete Components().back();
}

void TTelaGenerica::CriaBarra() {
  FBarra = CriaEm<TKvToolBar>(*this, *this, FDefinicao.Barra.Nome);
  FBarra->SetAlign(alTop);
  const DefinicaoBarra& B = FDefinicao.Barra;
  auto* Grava = CriaEm<TBtnGrava>(*this, *FBarra, "BtnGrava");
  auto* Cancela = CriaEm<TBtnCancela>(*this, *FBarra, "BtnCancela");
  if (!B.Inclui && !B.Altera) {
    Grava->SetVisible(false);
    Cancela->SetVisible(false);
  }
  if (B.Inclui) CriaEm<TBtnInclue>(*this, *FBarra, "BtnInclue");
  if (B.Altera) CriaEm<TBtnAltera>(*this, *FBarra, "BtnAltera");
  if (B.Exclui) CriaEm<TBtnExclue>(*this, *FBarra, "BtnExclue");
  CriaEm<TBtnPrimeiro>(*this, *FBarra, "BtnPrimeiro");
  CriaEm<TBtnAnterior>(*this, *FBarra, "BtnAnterior");
  CriaEm<TBtnPosterior>(*this, *FBarra, "BtnPosterior");
  CriaEm<TBtnUltimo>(*this, *FBarra, "BtnUltimo");
  if (!B.RotinaImpressao.empty() || B.Imprime) {
    auto* Imprime = CriaEm<TBtnImprime>(*this, *FBarra, "BtnImprime");
    if (!B.RotinaImpressao.empty()) Imprime->OnClick = [this](TComponent*) { AbreRotinaImpressao(); };
  }
  if (!B.CamposPesquisa.empty()) CriaEm<TBtnPesquisa>(*this, *FBarra, "BtnPesquisa");
  CriaEm<TBtnEdit>(*this, *FBarra, "BtnEdit");
  CriaEm<TBtnGrid>(*this, *FBarra, "BtnGrid");
  CriaEm<TBtnAtualiza>(*this, *FBarra, "BtnAtualiza");
  CriaEm<TBtnRetornaRegistro>(*this, *FBarra, "BtnRetornaRegistro");
  CriaEm<TBtnFiltro>(*this, *FBarra, "BtnFiltro");
  TDisposicao Botoes(*FBarra, 0, 2, 2);
  for (TControl* C : FBarra->Controls()) {
    if (!C->Visible()) continue;
    C->SetHeight(31);
    Botoes.Campo("", *C, 31);
  }
  FBarra->SetDataSet(&FDataSet);
  FBarra->SetGenerator(B.Generator);
  FBarra->AtribuiTabelaNumeroAutomatica(B.Numeracao);
  FBarra->SetCamposPesquisa(B.CamposPesquisa);
  Grava->OnBeforePost = [this](TComponent*) { ConfereCodigos(); };
  FBarra->OnAfterModoEdicao = [this](TComponent*) {
    TravaNaAlteracao(FBarra->Modo());
    if (FBarra->Modo() == 2) EditaLinhas();
  };
  if (FDefinicao.Linhas.empty()) return;
  // An insert's rows once the master has its key, which they copy.
  if (auto* Inclue = dynamic_cast<TBtnInclue*>(FBarra->BotaoInclue()))
    Inclue->OnAfterClick = [this](TComponent*) { EditaLinhas(); };
  Grava->AfterRollBack = [this](TComponent*) { EditaLinhas(); };
}

int TTelaGenerica::CriaBarraLista(int& Direita) {
  FBarraLista = CriaEm<TKvToolBarDetalhe>(*this, *FPanelDados, "KvToolBarDetalhe");
  FBarraLista->SetBounds(8, 4, FBarraLista->Width(), FBarraLista->Height());
  const DefinicaoBarra& B = FDefinicao.Barra;
  CriaEm<TBtnGravaDetalhe>(*this, *FBarraLista, "BtnGrava")->OnClick = [this](TComponent*) { GravaLista(); };
  CriaEm<TBtnCancelaDetalhe>(*this, *FBarraLista, "BtnCancela");
  if (B.Inclui) CriaEm<TBtnInclueDetalhe>(*this, *FBarraLista, "BtnInclue");
  if (B.Altera) CriaEm<TBtnAlteraDetalhe>(*this, *FBarraLista, "BtnAltera");
  if (B.Exclui)
    CriaEm<TBtnExclueDetalhe>(*this, *FBarraLista, "BtnExclue")->OnAfterClick = [this](TComponent*) {
      // A deletion not saved comes back: nothing else is pending outside an edit.
      if (FDataSet.ChangeCount() > 0 && !GravaNoServidor()) FDataSet.CancelUpdates();
    };
  CriaEm<TBtnPrimeiroDetalhe>(*this, *FBarraLista, "BtnPrimeiro");
  CriaEm<TBtnAnteriorDetalhe>(*this, *FBarraLista, "BtnAnterior");
  CriaEm<TBtnPosteriorDetalhe>(*this, *FBarraLista, "BtnPosterior");
  CriaEm<TBtnUltimoDetalhe>(*this, *FBarraLista, "BtnUltimo");
  FBarraLista->SetDataSet(&FDataSet);
  FBarraLista->SetGenerator(B.Generator);
  FBarraLista->OnAfterModoEdicao = [this](TComponent*) { TravaNaAlteracao(FBarraLista->Modo()); };

  const int Topo = FBarraLista->Top() + FBarraLista->Height() + 4;
  auto* Campos = CriaEm<TPanel>(*this, *FPanelDados, "PnlCampos");
  const int Altura = PoeCampos(*Campos, FDefinicao.Campos, Direita);
  Campos->SetBounds(0, Topo, Direita + 8, Altura);
  Direita = std::max(Direita, FBarraLista->Left() + FBarraLista->Width());

  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { TeclaLista(Key, Shift); };
  return Topo + Altura;
}

// "&Confirma" and "C&ancela" at the foot, then the extra buttons.
void TTelaGenerica::CriaBotoesDialogo() {
  FPanelBotoes = CriaEm<TPanel>(*this, *this, "PanelBotoes");
  FPanelBotoes->SetAlign(alBottom);
  FPanelBotoes->SetHeight(AlturaBarra);
  std::vector<DefinicaoBotao> Botoes{{"BtnConfirma", "&Confirma"}, {"BtnCancela", "C&ancela"}};
  Botoes.insert(Botoes.end(), FDefinicao.Botoes.begin(), FDefinicao.Botoes.end());
  TDisposicao Linha(*FPanelBotoes, 0, 8, 6);
  Linha.Em(8, 2);
  std::vector<TBitBtn*> Criados;
  for (const DefinicaoBotao& B : Botoes) {
    auto* Botao = Criados.emplace_back(CriaEm<TBitBtn>(*this, *FPanelBotoes, B.Nome));
    Botao->SetCaption(B.Caption);
    Botao->SetHeight(31);
    Linha.Campo("", *Botao, LarguraBotao(B.Caption, 80));
  }
  Criados[0]->OnClick = [this](TComponent*) { Confirma(); };
  Criados[1]->OnClick = [this](TComponent*) { Cancela(); };
  Criados[1]->SetCancel(true);
}

TWinControl* TTelaGenerica::CriaControle(const DefinicaoCampo& C, const TWinControl& Container, TDetalhe* Detalhe) {
  TLinha* DaLinha = nullptr;
  if (!Detalhe && !C.Linha.empty() && !(DaLinha = Linha(C.Linha)))
    throw std::logic_error(FDefinicao.Classe + ": linha " + C.Linha + " desconhecida");
  std::string Nome = C.Nome;
  if (Nome.empty()) Nome = Prefixo(C.Tipo) + C.Campo + (Detalhe ? Detalhe->Definicao.Nome : C.Linha);
  TDataSource& Fonte = Detalhe ? Detalhe->Fonte : DaLinha ? DaLinha->Fonte : FFonte;
  TWinControl* Controle = nullptr;
  switch (C.Tipo) {
    case TTipoCampo::Texto: {
      auto* E = Cria<TKvDbEditChar>(*this, Nome);
      if (C.Tamanho > 0) E->SetMaxLength(C.Tamanho);
      if (C.Maiusculas) E->SetCharCase(ecUpperCase);
      if (!C.Picture.empty()) E->AtribuiPicture(C.Picture);
      Vincula(E, Fonte, C);
      Controle = E;
      break;
    }
    case TTipoCampo::Numero: {
      auto* E = Cria<TKvDbEditNum>(*this, Nome);
      E->AtribuiPicture(C.Digitos > 0 ? std::string(static_cast<size_t>(C.Digitos), '9') : C.Picture);
      Vincula(E, Fonte, C);
      Controle = E;
      break;
    }
    case TTipoCampo::Cnpj: {
      auto* E = Cria<TKvDbEditCnpjCpf>(*this, Nome);
      E->SetTrocaCaption(false);
      E->AtribuiPermiteTroca(false);
      E->AtribuiDataSource(&Fonte);
      E->AtribuiDataFieldCnpj(C.Campo);
      E->Kovra()->SetObrigatorio(C.Obrigatorio);
      Controle = E;
      break;
    }
    case TTipoCampo::SimNao: {
      auto* E = Cria<TKvDbCheckBox>(*this, Nome);
      E->SetCaption(C.Caption);
      E->SetValueChecked("S");
      E->SetValueUnchecked("N");
      Vincula(E, Fonte, C);
      Controle = E;
      break;
    }
    case TTipoCampo::Lista: {
      auto* E = Cria<TKvDbComboBox>(*this, Nome);
      if (!C.ItensFixos.empty()) E->AtribuiItems(C.ItensFixos);
      else if (!C.Itens.empty()) E->AtribuiItems(LeItens(C.Itens));
      Vincula(E, Fonte, C);
      Controle = E;
      break;
    }
    case TTipoCampo::Memo: {
      auto* E = Cria<TKvDbMemo>(*this, Nome);
      Vincula(E, Fonte, C);
      E->SetHeight(60);
      Controle = E;
      break;
    }
    case TTipoCampo::Lookup: {
      auto* E = Cria<TKvDbLookupComboBox>(*this, Nome);
      ConfiguraLookup(*E, ProcuraLookup(C.Lookup));
      Vincula(E, Fonte, C);
      if (!C.ParametrosLookup.empty()) {
        // The row's master: the master's row, or the item of an item's master detail.
        TClientDataSet* Mestre = DaLinha ? &FDataSet : nullptr;
        if (Detalhe) Mestre = &DataSetMestre(Detalhe->Definicao);
        FParametrosLookup.push_back(
            std::make_unique<TParametrosLookup>(*E, C.ParametrosLookup, *Fonte.DataSet(), Mestre));
      }
      Controle = E;
      break;
    }
    case TTipoCampo::Data: {
      auto* E = Cria<TKvDbEditDate>(*this, Nome);
      E->SetAnoQuatroCasa(true);
      Vincula(E, Fonte, C);
      Controle = E;
      break;
    }
    case TTipoCampo::Opcoes: {
      auto* E = Cria<TKvDbRadioGroup>(*this, Nome);
      std::vector<std::string> Itens, Valores;
      for (const auto& [Texto, Valor] : C.Opcoes) {
        Itens.push_back(Texto);
        Valores.push_back(Valor);
      }
      E->SetItems(Itens);
      E->SetValues(Valores);
      E->SetColumns(static_cast<int>(Itens.size()));
      E->SetHeight(36);
      Vincula(E, Fonte, C);
      Controle = E;
      break;
    }
  }
  if (C.Cores) FCores.push_back(std::make_unique<TCoresControle>(*Fonte.DataSet(), *Controle, C.Cores));
  if (TKovraProp* Kovra = KovraDe(*Controle)) {
    Kovra->AplicaPadroesForm();
    // A field coloured by its record keeps those colours with the focus.
    Kovra->SetUsaCorFoco(!C.Cores);
  }
  if (C.CorFoco != clDefault) AtribuiCorFoco(*Controle, C.CorFoco);
  if (!C.Dica.empty()) {
    Controle->SetHint(C.Dica);
    Controle->SetShowHint(true);
  }
  // A check box is as wide as its caption, options as theirs, a list as its widest item.
  const TFont& Letra = Controle->ParentFont() ? *Container.Font() : *Controle->Font();
  int Largura = LarguraDe(AmostraDoCampo(C), Letra);
  if (C.Tipo == TTipoCampo::SimNao || C.Tipo == TTipoCampo::Opcoes) Largura = LarguraMarcas(C, Letra);
  if (auto* Lista = dynamic_cast<TKvDbComboBox*>(Controle))
    for (const std::string& Item : Lista->Items()) Largura = std::max(Largura, LarguraDe(Item, Letra) + LarguraMarca);
  Controle->SetWidth(Largura);
  if (Detalhe) return Detalhe->Controles[Utf8::Maiusculas(C.Campo)] = Controle;
  if (DaLinha) return DaLinha->Controles[Utf8::Maiusculas(C.Campo)] = Controle;
  FCampos.push_back(&C);
  return FControles[Utf8::Maiusculas(C.Campo)] = Controle;
}

int TTelaGenerica::PoeCampos(TWinControl& Container, const std::vector<DefinicaoCampo>& Campos, int& Direita,
                             TDetalhe* Detalhe) {
  if (Campos.empty()) return 0;
  TDisposicao Disposicao(Container, 0);
  bool LinhaAberta = false;  // a field placed on the current row
  for (const DefinicaoCampo& C : Campos) {
    if (C.Visivel && !C.Visivel()) {
      // A field beside a left-out one starts the row in its place.
      if (!C.MesmaLinha) LinhaAberta = false;
      continue;
    }
    if (!C.MesmaLinha || !LinhaAberta) Disposicao.Linha();
    LinhaAberta = true;
    TWinControl* Controle = CriaControle(C, Container, Detalhe);
    Disposicao.Campo(C.Tipo == TTipoCampo::SimNao ? std::string() : C.Caption, *Controle);
    TWinControl* Ultimo = Controle;
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Controle)) {
      // The description beside the code.
      auto* Descricao = Cria<TEdit>(*this, "Ed" + Lookup->Name().substr(4));
      Descricao->SetWidth(LarguraDe(40));
      Disposicao.Campo("", *Descricao);
      Lookup->AtribuiEditAssociado(Descricao);
      Ultimo = Descricao;
    }
    Direita = std::max(Direita, Ultimo->Left() + Ultimo->Width());
  }
  return Disposicao.Altura();
}

void TTelaGenerica::CriaGrupos(TWinControl& Container, const std::vector<DefinicaoGrupo>& Grupos, int& Topo,
                               int& LarguraMaxima) {
  for (const DefinicaoGrupo& G : Grupos) {
    if (G.Visivel && !G.Visivel()) continue;
    auto* Grupo = CriaEm<TGroupBox>(*this, Container, G.Nome);
    Grupo->SetCaption(G.Caption);
    int Direita = 0;
    int Altura = PoeCampos(*Grupo, G.Campos, Direita);
    for (size_t I = 0; I < G.Notas.size(); ++I) {
      auto* Nota = CriaEm<TLabel>(*this, *Grupo, "LbNota" + G.Nome + std::to_string(I + 1));
      Nota->SetCaption(G.Notas[I]);
      int LarguraNota = 0, AlturaNota = 0;
      Exibidor().MedeTexto(*Nota->Font(), G.Notas[I], 0, LarguraNota, AlturaNota);
      Nota->SetBounds(8, Altura, LarguraNota, AlturaNota);
      Altura += AlturaNota + 2;
      Direita = std::max(Direita, 8 + LarguraNota);
    }
    if (!G.Notas.empty()) Altura += 6;
    Grupo->SetBounds(8, Topo, Direita + 8, Altura);
    Topo += Altura + 6;
    LarguraMaxima = std::max(LarguraMaxima, Direita + 16);
  }
}

void TTelaGenerica::CriaPaginas(int& Topo, int& LarguraMaxima) {
  if (FDefinicao.Paginas.empty()) return;
  auto* Paginas = CriaEm<TPageControl>(*this, *FPanelDados, "PageControl");
  int Altura = 0;
  for (const DefinicaoPagina& P : FDefinicao.Paginas) {
    auto* Folha = Cria<TTabSheet>(*this, P.Nome);
    Folha->SetPageControl(Paginas);
    Folha->SetCaption(P.Caption);
    Folha->SetTabVisible(!P.Visivel || P.Visivel());
    int Direita = 0;
    int TopoFolha = PoeCampos(*Folha, P.Campos, Direita);
    CriaGrupos(*Folha, P.Grupos, TopoFolha, Direita);
    CriaDetalhes(*Folha, P.Nome, TopoFolha, Direita);
    if (!P.Botoes.empty()) {
      TDisposicao Linha(*Folha, 0, 8, 8);
      Linha.Em(8, TopoFolha + 6);
      for (const DefinicaoBotao& B : P.Botoes) {
        auto* Botao = CriaEm<TButton>(*this, *Folha, B.Nome);
        Botao->SetCaption(B.Caption);
        Botao->SetHeight(25);
        Linha.Campo("", *Botao, LarguraBotao(B.Caption, 120));
      }
      TopoFolha += 6 + 25 + 6;
      Direita = std::max(Direita, Linha.Esquerda());
    }
    Altura = std::max(Altura, TopoFolha);
    LarguraMaxima = std::max(LarguraMaxima, Direita + 16);
  }
  // The tabs take the sheet's top.
  Paginas->SetBounds(4, Topo, LarguraMaxima, Altura + AlturaAbas);
  CondicionaPaginas(*Paginas);
  Topo += Altura + 34;
}

TKvToolBarDetalhe* TTelaGenerica::CriaBarraDetalhe(TComponent& Dono, TWinControl& Grupo, const std::string& Nome,
                                                   bool SoNavega) {
  auto* Barra = CriaEm<TKvToolBarDetalhe>(Dono, Grupo, "Tb" + Nome);
  Barra->SetAlign(alNone);
  Barra->SetBounds(8, 18, 190, 30);
  if (!SoNavega) {
    CriaEm<TBtnGravaDetalhe>(Dono, *Barra, "BtnGrava" + Nome);
    CriaEm<TBtnCancelaDetalhe>(Dono, *Barra, "BtnCancela" + Nome);
    CriaEm<TBtnInclueDetalhe>(Dono, *Barra, "BtnInclue" + Nome);
    CriaEm<TBtnAlteraDetalhe>(Dono, *Barra, "BtnAltera" + Nome);
    CriaEm<TBtnExclueDetalhe>(Dono, *Barra, "BtnExclue" + Nome);
  }
  CriaEm<TBtnPrimeiroDetalhe>(Dono, *Barra, "BtnPrimeiro" + Nome);
  CriaEm<TBtnAnteriorDetalhe>(Dono, *Barra, "BtnAnterior" + Nome);
  CriaEm<TBtnPosteriorDetalhe>(Dono, *Barra, "BtnPosterior" + Nome);
  CriaEm<TBtnUltimoDetalhe>(Dono, *Barra, "BtnUltimo" + Nome);
  return Barra;
}

void TTelaGenerica::CriaBotoesDetalhe(TKvToolBarDetalhe& Barra, const DefinicaoDetalhe& D) {
  for (const DefinicaoBotao& B : D.Botoes)
    Barra.AcrescentaBotao(*this, B.Nome, LarguraBotao(B.Caption, 20))->SetCaption(B.Caption);
}

void TTelaGenerica::CriaDetalhes(TWinControl& Container, const std::string& Pagina, int& Topo,
                                 int& LarguraMaxima) {
  for (const DefinicaoDetalhe& D : FDefinicao.Detalhes) {
    if (D.Pagina != Pagina) continue;
    TDetalhe& Item = FDetalhes.emplace_back(D);
    CriaCamposCalculados(Item.DataSet, D.Calculados, D.Agregados);
    Item.Grupo = CriaEm<TKvGroupBoxDetalhe>(*this, Container, "Gb" + D.Nome);
    Item.Grupo->SetCaption(D.Caption);
    Item.Barra = CriaBarraDetalhe(*this, *Item.Grupo, D.Nome, D.SoNavega);
    if (D.Vertical) Item.Barra->SetDesigning(tbVertical);
    CriaBotoesDetalhe(*Item.Barra, D);

    // The fields under a horizontal toolbar or right of a vertical one, the grid under them.
    const int Esquerda = D.Vertical ? 8 + Item.Barra->Width() + 6 : 8;
    const int TopoCampos = D.Vertical ? 18 : 18 + Item.Barra->Height() + 4;
    auto* Campos = CriaEm<TPanel>(*this, *Item.Grupo, "Pnl" + D.Nome);
    int Direita = 0;
    const int Altura = CriaPaginasDetalhe(*Campos, Item, PoeCampos(*Campos, D.Campos, Direita, &Item), Direita);
    Item.Grid = CriaEm<TKvDbGrid>(*this, *Item.Grupo, "Grd" + D.Nome);
    Item.Grid->SetDataSource(&Item.Fonte);
    if (D.CoresGrid) PintaCelulasPorLinha(*Item.Grid, D.CoresGrid);
    const int LarguraGrid = PoeColunas(*Item.Grid, D.Colunas);
    for (const DefinicaoColuna& C : D.Colunas) {
      if (!C.SoLeitura) continue;
      TWinControl* Controle = Item.Controles[Utf8::Maiusculas(C.Campo)];
      if (auto* E = dynamic_cast<TKvDbEditNum*>(Controle)) E->AtribuiReadOnly(true);
      if (auto* E = dynamic_cast<TKvDbEditChar*>(Controle)) E->AtribuiReadOnly(true);
    }
    const int LarguraItens = std::max({Direita + 8, LarguraGrid, D.Vertical ? 0 : Item.Barra->Width()});
    Campos->SetBounds(Esquerda, TopoCampos, LarguraItens, Altura);
    const int AlturaGrid = D.AlturaGrid > 0 ? D.AlturaGrid : AlturaGridItens;
    Item.Grid->SetBounds(Esquerda, TopoCampos + Altura + 4, LarguraItens, AlturaGrid);
    CriaRodapeGrid(*this, *Item.Grid, D.Colunas, "Rod" + D.Nome);
    const int AlturaGrupo = std::max(TopoCampos + Altura + AlturaGrid + 12, 18 + Item.Barra->Height() + 8);
    Item.Grupo->SetBounds(8, Topo, Esquerda + LarguraItens + 8, AlturaGrupo);
    Topo += AlturaGrupo + 6;
    LarguraMaxima = std::max(LarguraMaxima, Esquerda + LarguraItens + 24);

    Item.Barra->SetDataSet(&Item.DataSet);
    Item.Barra->SetGenerator(D.Generator);
    Item.Barra->SetFieldCodigoItem(D.CampoNumeracao);
    LigaRepetidos(*this, Item);
    TDetalhe* Mestre = D.Mestre.empty() ? nullptr : Detalhe(D.Mestre);
    if (!D.Mestre.empty() && !Mestre && !Linha(D.Mestre))
      throw std::logic_error(FDefinicao.Classe + ": detalhe mestre " + D.Mestre + " desconhecido");
    Item.Barra->SetToolBarMaster(Mestre ? static_cast<TKvCustomToolBar*>(Mestre->Barra) : FBarra);
    Item.Barra->SetGrid(Item.Grid);
    if (!D.CampoChave.empty()) Item.Barra->SetCampoChave(Item.Controles.at(Utf8::Maiusculas(D.CampoChave)));
  }
}

// Each master's reading makes the fields of its packet anew, the nested ones
// too; an item's items after the items that hold them.
void TTelaGenerica::LigaDetalhes() {
  for (TLinha& L : FLinhas) L.DataSet.SetDataSetField(&FDataSet.FieldByName(L.Definicao.CampoAninhado));
  for (TDetalhe& D : FDetalhes)
    D.DataSet.SetDataSetField(&DataSetMestre(D.Definicao).FieldByName(D.Definicao.CampoAninhado));
}

TKvClientDataSet& TTelaGenerica::DataSetMestre(const DefinicaoDetalhe& D) {
  if (D.Mestre.empty()) return FDataSet;
  if (TDetalhe* Mestre = Detalhe(D.Mestre)) return Mestre->DataSet;
  return Linha(D.Mestre)->DataSet;
}

// Posted at once: a row kept in insert would, when cancelled, take back
// the changes the other details made since.
void TTelaGenerica::EditaLinhas() {
  if (FDataSet.State() == TDataSetState::dsBrowse) return;
  for (TLinha& L : FLinhas) {
    if (L.Definicao.CriaAoDigitar || !L.DataSet.Active() || L.DataSet.State() != TDataSetState::dsBrowse ||
        !L.DataSet.IsEmpty())
      continue;
    L.DataSet.Append();
    L.DataSet.Post();
  }
}

void TTelaGenerica::CriaGrid() {
  std::string Nome = FDefinicao.DataSet;
  if (Nome.rfind("cds", 0) == 0) Nome = Nome.substr(3);
  FGrid = CriaEm<TKvDbGrid>(*this, *this, "Grd" + Nome);
  FGrid->SetDataSource(&FFonte);
  if (FDefinicao.CoresGrid) PintaCelulasPorLinha(*FGrid, FDefinicao.CoresGrid);
  auto Coluna = [&](const std::string& Campo, const std::string& Titulo, const std::string& Amostra) {
    TColumn* C = FGrid->AdicionaColuna(Campo);
    C->Title = Titulo;
    C->Width = std::max(LarguraDe(Amostra), LarguraDe(Titulo));
  };
  for (const DefinicaoColuna& C : FDefinicao.Colunas) Coluna(C.Campo, C.Titulo, std::string(static_cast<size_t>(C.Largura), 'X'));
  if (FDefinicao.Colunas.empty())
    for (const DefinicaoCampo* C : FCampos)
      if (C->Tipo != TTipoCampo::Memo && C->Tipo != TTipoCampo::Lookup) Coluna(C->Campo, C->Caption, AmostraDoCampo(*C));
  if (FBarraLista) return FBarraLista->SetGrid(FGrid);
  FBarra->SetPanelDados(FPanelDados);
  FBarra->SetGrid(FGrid);
  if (!FDefinicao.Barra.CampoChave.empty()) FBarra->SetCampoChave(ControleDoCampo(FDefinicao.Barra.CampoChave));
}

void TTelaGenerica::CriaBotoes() {
  TDisposicao Linha(*FBarra, 0, 2, 2);
  Linha.Em(2 + 33 * static_cast<int>(FBarra->Controls().size()) + 8, 2);
  for (const DefinicaoBotao& B : FDefinicao.Botoes) {
    auto* Botao = CriaEm<TBitBtn>(*this, *FBarra, B.Nome);
    Botao->SetCaption(B.Caption);
    Botao->SetHeight(31);
    Linha.Campo("", *Botao, LarguraBotao(B.Caption, 0));
  }
}

void TTelaGenerica::LigaEventos() {
  FDataSet.BeforeOpen = [this](TClientDataSet& D) { AtribuiParamsEscopo(D.Params, FDefinicao.Escopo); };
  FDataSet.AfterInsert = [this](TClientDataSet&) { NovoRegistro(); };
  if (!FDetalhes.empty() || !FLinhas.empty()) FDataSet.AfterOpen = [this](TClientDataSet&) { LigaDetalhes(); };
  for (const DefinicaoEvento& E : FDefinicao.Eventos) LigaEvento(E);
}

void TTelaGenerica::LigaEvento(const DefinicaoEvento& E) {
  const auto Fn = E.Executa;
  auto Encadeia = [this, &Fn](auto& Evento) {
    auto Anterior = Evento;
    Evento = [this, Anterior, Fn](auto&&... Argumentos) {
      if (Anterior) Anterior(Argumentos...);
      Fn(*this);
    };
  };
  if (E.Evento == "OnKeyDown") return LigaTecla(*this, E);
  // The form's own: after the toolbar has shown its data in browse mode.
  if (E.Componente == FDefinicao.Classe && E.Evento == "OnShow") return Encadeia(OnShow);
  if (TKvClientDataSet* D = DataSetPorNome(E.Componente)) {
    if (E.Evento == "BeforeOpen") return Encadeia(D->BeforeOpen);
    if (E.Evento == "AfterOpen") return Encadeia(D->AfterOpen);
    if (E.Evento == "AfterInsert") return Encadeia(D->AfterInsert);
    if (E.Evento == "BeforePost") return Encadeia(D->BeforePost);
    if (E.Evento == "AfterPost") return Encadeia(D->AfterPost);
    if (E.Evento == "AfterScroll") return Encadeia(D->AfterScroll);
    if (const size_t Ponto = E.Evento.find('.'); Ponto != std::string::npos && E.Evento.substr(Ponto) == ".OnChange") {
      FMudancas.push_back(std::make_unique<TMudancaCampo>(*D, E.Evento.substr(0, Ponto), [this, Fn] { Fn(*this); }));
      return;
    }
  } else if (auto* Controle = dynamic_cast<TControl*>(FindComponent(E.Componente))) {
    if (E.Evento == "OnClick") return Encadeia(Controle->OnClick);
    if (auto* Janela = dynamic_cast<TWinControl*>(Controle); Janela && E.Evento == "OnExit")
      return Encadeia(Janela->OnExit);
    if (auto* Janela = dynamic_cast<TWinControl*>(Controle); Janela && E.Evento == "OnEnter")
      return Encadeia(Janela->OnEnter);
    if (auto* Grava = dynamic_cast<TBtnGrava*>(Controle); Grava && E.Evento == "BeforePost")
      return Encadeia(Grava->OnBeforePost);
    if (auto* Grava = dynamic_cast<TBtnGravaDetalhe*>(Controle); Grava && E.Evento == "OnAfterClick")
      return Encadeia(Grava->OnAfterClick);
    if (auto* Exclue = dynamic_cast<TBtnExclueDetalhe*>(Controle); Exclue && E.Evento == "OnAfterClick")
      return Encadeia(Exclue->OnAfterClick);
    if (auto* Cancela = dynamic_cast<TBtnCancelaDetalhe*>(Controle); Cancela && E.Evento == "OnAfterClick")
      return Encadeia(Cancela->OnAfterClick);
    if (auto* Botao = dynamic_cast<TCustomButton*>(Controle); Botao && E.Evento == "OnAfterClick")
      return Encadeia(Botao->OnAfterClick);
    if (auto* Barra = dynamic_cast<TKvCustomToolBarDetalhe*>(Controle); Barra && E.Evento == "AfterModoEdicao")
      return Encadeia(Barra->OnAfterModoEdicao);
    if (auto* Barra = dynamic_cast<TKvCustomToolBarDetalhe*>(Controle); Barra && E.Evento == "AfterModoConsulta")
      return Encadeia(Barra->OnAfterModoConsulta);
  }
  throw std::logic_error(FDefinicao.Classe + ": evento " + E.Componente + "." + E.Evento + " desconhecido");
}

TKvClientDataSet* TTelaGenerica::DataSetPorNome(const std::string& Nome) {
  if (Nome == FDefinicao.DataSet) return &FDataSet;
  for (TDetalhe& D : FDetalhes)
    if (D.Definicao.DataSet == Nome) return &D.DataSet;
  for (TLinha& L : FLinhas)
    if (L.Definicao.DataSet == Nome) return &L.DataSet;
  for (TMemoria& M : FMemorias)
    if (M.Definicao.DataSet == Nome) return &M.DataSet;
  return nullptr;
}

TTelaGenerica::TLinha* TTelaGenerica::Linha(const std::string& Nome) {
  for (TLinha& L : FLinhas)
    if (L.Definicao.Nome == Nome) return &L;
  return nullptr;
}

TWinControl* TTelaGenerica::ControleDaLinha(const std::string& Nome, const std::string& Campo) {
  TLinha* L = Linha(Nome);
  if (!L) return nullptr;
  const auto It = L->Controles.find(Utf8::Maiusculas(Campo));
  return It == L->Controles.end() ? nullptr : It->second;
}

TKvToolBar& TTelaGenerica::Barra() const {
  assert(FBarra);
  return *FBarra;
}

TKvToolBarDetalhe& TTelaGenerica::BarraLista() const {
  assert(FBarraLista);
  return *FBarraLista;
}

TKvDbGrid& TTelaGenerica::Grid() const {
  assert(FGrid);
  return *FGrid;
}

TTelaGenerica::TDetalhe* TTelaGenerica::Detalhe(const std::string& Nome) {
  for (TDetalhe& D : FDetalhes)
    if (D.Definicao.Nome == Nome) return &D;
  return nullptr;
}

TWinControl* TTelaGenerica::ControleDoCampo(const std::string& Campo) const {
  const auto It = FControles.find(Utf8::Maiusculas(Campo));
  return It == FControles.end() ? nullptr : It->second;
}

bool TTelaGenerica::Abre(int Chave) {
  if (!FModulo.ParentConnection) throw std::logic_error("Sem conexão com o servidor");
  for (TMemoria& M : FMemorias) M.DataSet.RecriaVazio();
  if (Consulta()) return AbreConsulta(), true;
  if (FDefinicao.Tipo != TTipoTela::Cadastro) {
    if (!VerificaDireito(Name(), TipoDireito::Acesso)) return false;
    if (Dialogo()) AbreDialogo();
    else if (Parametros()) AbreParametros(FDataSet, FDefinicao);
    else AbreLista();
    return true;
  }
  FBarra->CarregaDireitos();
  if (!FBarra->VerificaDireito(0)) return false;
  AntesDeAbrir();
  FDataSet.FetchParams();
  FBarra->AbreDataSet(4, Chave, true);
  FBarra->CarregaLayoutGrid();
  if (FArvore) FArvore->Monta();
  return true;
}

void TTelaGenerica::AbreDialogo() {
  FDataSet.FetchParams();
  FDataSet.Abre();
  if (!FDataSet.IsEmpty()) return FDataSet.Edit();
  FDataSet.Append();
  FDataSet.FieldByName("Pk").SetAsInteger(LeGenerator(FDefinicao.Barra.Generator));
}

void TTelaGenerica::AbreLista() {
  FDataSet.FetchParams();
  FDataSet.Abre();
  FBarraLista->ModoConsulta();
}

bool TTelaGenerica::GravaNoServidor() {
  try {
    if (FDataSet.GravaComTransacao()) return true;
    Mensagem(MensagemGravacaoRecusada(FDataSet), 1);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  return false;
}

void TTelaGenerica::Confirma() {
  if (Parametros()) return ExecutaParametros(*this);
  if (!ValidaCamposObrigatorios(*FPanelDados)) return;
  if (FDataSet.State() != TDataSetState::dsBrowse) FDataSet.Post();
  if (!GravaNoServidor()) return FDataSet.Edit();
  SetModalResult(mrOk);
}

// Before the toolbar's own save, which then finds the row posted.
void TTelaGenerica::GravaLista() {
  TKvCustomButtonDetalhe* Grava = FBarraLista->BotaoGrava();
  if (!ValidaCamposObrigatorios(*FPanelDados)) return Grava->InterrompeProcesso();
  if (FDataSet.State() != TDataSetState::dsBrowse) FDataSet.Post();
  if (FDataSet.ChangeCount() == 0 || GravaNoServidor()) return;
  FDataSet.Edit();
  Grava->InterrompeProcesso();
}

void TTelaGenerica::TeclaLista(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  Key = 0;
  if (FBarraLista->EditandoItem()) FBarraLista->ConfirmaAlteracoesPendentes(true);
  else Close();
}

void TTelaGenerica::Cancela() {
  // A dialog of no fields has no row to drop.
  if (FDataSet.Active()) {
    FDataSet.Cancel();
    FDataSet.CancelUpdates();
  }
  SetModalResult(mrCancel);
}

void TTelaGenerica::NovoRegistro() {
  AtribuiCamposEscopo(FDataSet, FDefinicao.Escopo);
  for (const auto& [Campo, Valor] : FDefinicao.Padroes) FDataSet.FieldByName(Campo).SetAsString(Valor);
}

void TTelaGenerica::ConfereCodigos() {
  auto* Grava = dynamic_cast<TBtnGrava*>(FBarra->BotaoGrava());
  for (const DefinicaoCampo* C : FCampos) {
    if (C->MensagemCodigoExiste.empty() || !RecusaCodigoExistente(*C)) continue;
    if (TWinControl* Controle = ControleDoCampo(C->Campo); Controle && Controle->CanFocus()) FocusControl(Controle);
    Grava->InterrompeProcesso();
    return;
  }
}

bool TTelaGenerica::RecusaCodigoExistente(const std::string& Campo) {
  for (const DefinicaoCampo* C : FCampos)
    if (Utf8::Maiusculas(C->Campo) == Utf8::Maiusculas(Campo)) return RecusaCodigoExistente(*C);
  throw std::logic_error(FDefinicao.Classe + ": campo " + Campo + " desconhecido");
}

bool TTelaGenerica::RecusaCodigoExistente(const DefinicaoCampo& C) {
  const std::string Codigo = Utf8::Apara(FDataSet.FieldByName(C.Campo).AsString());
  if (Codigo.empty()) return false;
  const TCondicaoCodigo Condicao{.PkDiferente = FDataSet.Pk(),
                                 .Escopo = C.CodigoNaEmpresa                            ? TEscopoLinha::Empresa
                                           : FDefinicao.Escopo == TEscopoEmpresa::Grupo ? TEscopoLinha::Grupo
                                                                                        : TEscopoLinha::Todas};
  if (!ExisteCodigo(FDefinicao.Barra.Tabela, C.Campo, Codigo, Condicao, "", nullptr, C.CodigoAlfanumerico))
    return false;
  Mensagem(C.MensagemCodigoExiste, 1);
  return true;
}

void TTelaGenerica::TravaNaAlteracao(int Modo) {
  if (Modo != 2) return;
  for (const DefinicaoCampo* C : FCampos)
    if (TWinControl* Controle = ControleDoCampo(C->Campo); Controle && C->SoLeituraNaAlteracao) {
      if (ActiveControl() == Controle) MudaFoco(Controle, true);
      Controle->SetEnabled(false);
    }
}

void TTelaGenerica::AbreRotinaImpressao() { AbreRotinaNomeada(FDefinicao.Barra.RotinaImpressao, this, FDefinicao.Barra.ValorImpressao); }

int AbreTela(const DefinicaoTela& Definicao, TComponent* Dono, int Chave) {
  std::unique_ptr<TTelaGenerica> Tela(Definicao.Fabrica ? Definicao.Fabrica(Dono)
                                                        : new TTelaGenerica(Dono, Definicao));
  if (!Tela->Abre(Chave)) return 0;
  Tela->ShowModal();
  return Definicao.Tipo == TTipoTela::Cadastro ? Tela->Barra().PkRetorno : 0;
}

int InteiroDaLinhaAtual(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.Active() && !D.IsEmpty() ? D.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? static_cast<int>(F->AsInteger()) : 0;
}

void AoSairComOutroValor(TWinControl& Controle, TClientDataSet& D, const char* Campo,
                         std::function<void(const std::string& Anterior)> Acao) {
  auto Entrada = std::make_shared<std::string>();
  auto Entra = Controle.OnEnter;
  Controle.OnEnter = [&D, Campo, Entrada, Entra](TComponent* S) {
    if (Entra) Entra(S);
    *Entrada = D.Active() && !D.IsEmpty() ? D.FieldByName(Campo).AsString() : std::string();
  };
  auto Sai = Controle.OnExit;
  Controle.OnExit = [&D, Campo, Entrada, Sai, Acao = std::move(Acao)](TComponent* S) {
    if (Sai) Sai(S);
    if (!D.Active() || D.IsEmpty() || D.FieldByName(Campo).AsString() == *Entrada) return;
    Acao(*Entrada);
  };
}
