// The lookup combo box's drop-down list: the window under the control with
// the lookup records in a grid, sorting by a column, incremental search,
// the filter panel of large tables and the choice of a record.
#include <algorithm>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibStatusBar.h"
#include "Lib/controls/LookupInterno.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {
constexpr int AlturaLinhaLista = 18, AlturaLinhaGrade = 16, LarguraBarraRolagem = 17;
// A cell's margins either side of its text.
constexpr int MargemCelula = 8;
constexpr uint16_t TeclaF5 = 116;

// Entry I of a ";"-separated list; empty past its end.
std::string Entrada(const std::string& Lista, size_t I) {
  size_t Inicio = 0;
  for (size_t N = 0; N < I; ++N) {
    const size_t P = Lista.find(';', Inicio);
    if (P == std::string::npos) return {};
    Inicio = P + 1;
  }
  const size_t Fim = Lista.find(';', Inicio);
  return Utf8::Apara(Lista.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio));
}

size_t QuantidadeEntradas(const std::string& Lista) {
  return Lista.empty() ? 0 : static_cast<size_t>(std::count(Lista.begin(), Lista.end(), ';')) + 1;
}

int LeLargura(const std::string& Texto) {
  try {
    return Texto.empty() ? 0 : static_cast<int>(LeInteiro64(Texto));
  } catch (const std::exception&) {
    return 0;
  }
}

// Numbers and dates take the list's display formats.
bool Formatavel(TFieldType Tipo) {
  return TipoNumerico(Tipo) || Tipo == TFieldType::ftDate || Tipo == TFieldType::ftDateTime;
}

bool Inteiro(TFieldType Tipo) { return Tipo == TFieldType::ftSmallint || Tipo == TFieldType::ftInteger; }

// The first record whose value, as shown and without regard to case, begins
// with the text (numbers too: 1 finds 12); the record stays when none does.
bool LocalizaPrefixo(const TField& Campo, const std::string& Texto) {
  TClientDataSet& Dados = Campo.DataSet();
  const std::string Procurado = Utf8::Maiusculas(Texto);
  const TBookmark Marca = Dados.GetBookmark();
  Dados.DisableControls();
  Dados.First();
  while (!Dados.Eof() && !Utf8::Maiusculas(Campo.AsString()).starts_with(Procurado)) Dados.Next();
  const bool Achou = !Dados.Eof();
  if (!Achou) Dados.GotoBookmark(Marca);
  Dados.EnableControls();
  return Achou;
}
}  // namespace

std::string TKvCustomDbLookupComboBox1::CampoOrdenado() const {
  if (!FGrade || FGrade->ColunaOrdenada() < 0) return {};
  return FGrade->Columns()[static_cast<size_t>(FGrade->ColunaOrdenada())]->FieldName;
}

bool TKvCustomDbLookupComboBox1::ProvedorLocal() const {
  if (!FCDSExplicito) return false;
  const TCustomForm* Form = GetParentForm(this);
  return Form && !FCDSExplicito->ProviderName.empty() && Form->FindComponent(FCDSExplicito->ProviderName);
}

void TKvCustomDbLookupComboBox1::FiltraRegistro(bool& Aceita) {
  if (FRestricao) {
    const TField* Campo = FDados.FindField(FRestricao->Campo);
    if (!Campo || Campo->IsNull()) {
      Aceita = false;
    } else if (FRestricao->Numerico) {
      Aceita = Campo->AsLargeInt() == LeInteiro64(FTextoRestricao);
    } else {
      Aceita = Campo->AsString() == FTextoRestricao;
    }
    return;
  }
  if (!ProvedorLocal() || FMinimoParaSelect <= 0) return;
  const std::string Filtro = FEditFiltro ? Utf8::Maiusculas(Utf8::Apara(FEditFiltro->Text())) : std::string();
  const TField* Campo = FDados.FindField(CampoOrdenado());
  Aceita = !Filtro.empty() && Campo && Utf8::Maiusculas(Campo->AsString()).find(Filtro) != std::string::npos;
}

void TKvCustomDbLookupComboBox1::CriaLista() {
  FLista = new TForm(this);
  FLista->SetBorderStyle(bsNone);
  FLista->OnDeactivate = [this](TComponent*) { FechaLista(false); };
  if (FMinimoParaSelect > 0) {
    FPainelFiltro = new TPanel(FLista);
    FPainelFiltro->SetParent(FLista);
    FPainelFiltro->SetAlign(alTop);
    FPainelFiltro->SetHeight(25);
    FPainelFiltro->SetBorderStyle(bsSingle);
    FRotuloFiltro = new TLabel(FLista);
    FRotuloFiltro->SetParent(FPainelFiltro);
    FRotuloFiltro->SetAlign(alLeft);
    FRotuloFiltro->SetAutoSize(false);
    FRotuloFiltro->SetBounds(0, 0, 30, 22);
    FRotuloFiltro->SetCaption("Filtro");
    FBotaoFiltro = new TSpeedButton(FLista);
    FBotaoFiltro->SetParent(FPainelFiltro);
    FBotaoFiltro->SetAlign(alRight);
    FBotaoFiltro->SetWidth(20);
    AtribuiImagemPadrao(FBotaoFiltro, 23);
    FBotaoFiltro->OnClick = [this](TComponent*) { AplicaFiltro(); };
    FEditFiltro = new TEdit(FLista);
    FEditFiltro->SetParent(FPainelFiltro);
    FEditFiltro->SetAlign(alClient);
    FEditFiltro->SetHint("Informe o Filtro para que seja exibida a Lista.");
    FEditFiltro->SetShowHint(true);
    FEditFiltro->OnEnter = [this](TComponent*) { FRotuloFiltro->Font()->SetColor(clBlue); };
    FEditFiltro->OnExit = [this](TComponent*) { FRotuloFiltro->Font()->SetColor(clWindowText); };
    FEditFiltro->OnChange = [this](TComponent*) { FTipoBusca = tbNenhuma; };
    FEditFiltro->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
      if (Key == Teclas::VK_ESCAPE) {
        FechaLista(false);
        Key = 0;
        return;
      }
      if (Key == Teclas::VK_RETURN) {
        AplicaFiltro();
        Key = 0;
        return;
      }
      const bool CtrlO = Shift == ssCtrl && (Key == 'O' || Key == 'o');
      TeclaBaixoLista(Key, Shift);
      if (CtrlO) Key = 0;
    };
  }
  FGrade = new TKvDbGrid(FLista);
  FGrade->SetParent(FLista);
  FGrade->SetAlign(alClient);
  FGrade->Font()->SetColor(clBlack);
  FGrade->GridZebrado = true;
  FGrade->ColorZebrado = 0x00F0F0F0;
  FGrade->SetDataSource(&FFonteDados);
  FGrade->OnKeyPress = [this](TComponent*, char32_t& Key) { TeclaLista(Key); };
  FGrade->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Key == Teclas::VK_ESCAPE) FechaLista(false);
    else if (Key == Teclas::VK_RETURN) FechaLista(true);
    else TeclaBaixoLista(Key, Shift);
  };
  FGrade->OnClick = [this](TComponent*) { FRotuloPesquisa->SetCaption(""), PesquisaIncremental(); };
  FGrade->OnDblClick = [this](TComponent*) { FechaLista(true); };
  // A click on the title of the sort column keeps its order.
  FGrade->OnSortColumn = [this](TComponent*, TColumn* Coluna, std::string&, bool& Ordena) {
    if (Coluna->FieldName == CampoOrdenado()) Ordena = false;
  };
  FGrade->OnTitleClick = [this](TColumn*) {
    FTipoBusca = tbNenhuma;
    FRotuloPesquisa->SetCaption("");
    PesquisaIncremental();
  };
  FRotuloPesquisa = new TLabel(this);
  FRotuloPesquisa->SetParent(FGrade);
  FRotuloPesquisa->SetVisible(false);
  FRotuloPesquisa->SetColor(clBtnFace);
  FRotuloPesquisa->Font()->SetColor(clBlue);
  MontaColunas();
  FLista->AlinhaControles();
}

void TKvCustomDbLookupComboBox1::MontaColunas() {
  if (!FDados.Active()) return;
  for (size_t I = 0;; ++I) {
    const std::string Campo = SemTabela(Entrada(ListField, I));
    const std::string Titulo = Entrada(ListFieldDisplay, I);
    const std::string Largura = Entrada(ListFieldLength, I);
    if (Campo.empty() && Titulo.empty() && Largura.empty()) break;
    if (!FDados.FindField(Campo)) continue;
    TColumn* Coluna = FGrade->AdicionaColuna(Campo);
    Coluna->Title = Titulo;
    Coluna->Width = LeLargura(Largura);
    if (Coluna->Width <= 0) FColunasAoConteudo.push_back(Coluna);
  }
  AplicaFormatos();
}

void TKvCustomDbLookupComboBox1::AplicaFormatos() {
  if (!FDados.Active()) return;
  for (size_t I = 0; I < QuantidadeEntradas(ListField); ++I) {
    TField* Campo = FDados.FindField(SemTabela(Entrada(ListField, I)));
    if (Campo && Formatavel(Campo->DataType())) Campo->DisplayFormat = Entrada(ListFieldPicture, I);
  }
}

void TKvCustomDbLookupComboBox1::AjustaColunas() {
  for (TColumn* Coluna : FColunasAoConteudo) {
    int Largura = 0, Altura = 0;
    Exibidor().MedeTexto(*FGrade->Font(), Coluna->Title, 0, Largura, Altura);
    TField* Campo = FDados.Active() && FDados.State() == TDataSetState::dsBrowse ? FDados.FindField(Coluna->FieldName)
                                                                                 : nullptr;
    if (Campo)
      for (int N = 1; N <= FDados.RecordCount(); ++N)
        FDados.LeRegistro(N, [&] {
          int Valor = 0;
          Exibidor().MedeTexto(*FGrade->Font(), Campo->DisplayText(), 0, Valor, Altura);
          Largura = std::max(Largura, Valor);
        });
    Coluna->Width = Largura + MargemCelula;
  }
}

// The columns as the grid shows them.
int TKvCustomDbLookupComboBox1::LarguraColunas(int Quantidade) const {
  int Soma = 0;
  const int Total = FGrade ? FGrade->NumeroColunas() : 0;
  const int Limite = Quantidade < 0 ? Total : std::min(Total, Quantidade);
  for (int I = 0; I < Limite; ++I) Soma += FGrade->LarguraColuna(I) + 2;
  if (Quantidade < 0) return Soma + LarguraBarraRolagem + 1;
  return Quantidade > 0 ? Soma + 2 : Soma;
}

void TKvCustomDbLookupComboBox1::AbreLista() {
  if (FPrimeiroDropDown) {
    const std::string Procurado = CampoOrdenacao.empty() ? KeyFieldAssociado : CampoOrdenacao;
    int Inicial = 0;
    if (!(FCDSExplicito && FMinimoParaSelect == 0)) {
      auto& Colunas = FGrade->Columns();
      for (size_t I = 0; I < Colunas.size(); ++I)
        if (Utf8::IguaisSemCaixa(Colunas[I]->FieldName, Procurado)) {
          Inicial = static_cast<int>(I);
          break;
        }
    }
    FGrade->OrdenaPorIndiceColuna(Inicial);
  }
  FRotuloPesquisa->SetCaption("");
  PesquisaIncremental();
  const std::string Texto = Utf8::Apara(LeText());
  if (!Texto.empty() && FMinimoParaSelect == 0 && !Localiza(FKeyFieldDisplay, TValor::Texto(Texto))) FDados.First();
  if (OnDropDown) OnDropDown(this);
  TCustomForm* Form = FormDono(this);
  auto* Barra = Form ? dynamic_cast<TKvStatusBar*>(ProcuraComponenteClasse(Form, "TKvStatusBar")) : nullptr;
  if (Barra) {
    FMensagemStatus = Barra->Mensagem();
    std::string Texto = "Ctrl-O: Muda Ordem";
    if (FMinimoParaSelect > 0)
      Texto += "  -  Informe no mínimo " + std::to_string(FMinimoParaSelect) + " caracteres para a pesquisa";
    Barra->SetMensagem(Texto);
  }
  FLista->Show();
  if (ProvedorLocal() && FMinimoParaSelect > 0) FDados.SetFiltered(true);
  AjustaColunas();
  PosicionaLista();
  if (FEditFiltro) {
    FEditFiltro->SetText("");
    FLista->FocusControl(FEditFiltro);
  } else {
    FLista->FocusControl(FGrade);
  }
}

void TKvCustomDbLookupComboBox1::PosicionaLista() {
  TCustomForm* Form = GetParentForm(this);
  int L = 0, T = Height();
  PontoNaTela(*this, L, T);
  int W = std::max(Width(), LarguraColunas(-1));
  int Hl = DropDownRows * AlturaLinhaLista;
  if (!FPrimeiroTamanhoLista && FTipoBusca != tbVazia) {
    const int Linhas = std::min(10, (FMinimoParaSelect == 0 ? 0 : 2) + FDados.RecordCount() + 1);
    Hl = std::min(Hl, Linhas * AlturaLinhaLista);
  }
  FPrimeiroTamanhoLista = false;
  FPrimeiroDropDown = false;
  int FormX = Form ? Form->Left() : 0, FormY = 0;
  if (Form) Exibidor().PosicaoNaTela(*Form, FormX, FormY);
  const int LimiteForm = Form ? FormX + Form->Width() : Screen().Width();
  if (LimiteForm < L + W) {
    if (W > Screen().Width()) {
      L = 0;
      W = Screen().Width();
    } else if (L + Width() - W > (Form ? FormX : 0) || L + W > Screen().Width()) {
      L = L + Width() - W;
      if (L < 0) {
        L = 3;
        W = std::min(W, Screen().Width() - 3);
      }
    } else {
      W = std::min(W, Screen().Width() - L);
    }
  }
  if (Screen().Height() < T + Hl) T = std::max(0, T - Height() - Hl + 4);
  FLista->SetBounds(L, T, W, Hl);
  FLista->AlinhaControles();
}

void TKvCustomDbLookupComboBox1::FechaLista(bool Escolhe) {
  if (!FLista || !FLista->Visible()) return;
  if (Escolhe) {
    EditaVinculado();
    ExibeRegistro();
  } else {
    BuscaRegistro(tbVazia);
  }
  FLista->Close();
  if (OnCloseUp) OnCloseUp(this);
  MostraMensagemStatus(FMensagemStatus, this);
}

void TKvCustomDbLookupComboBox1::TeclaLista(char32_t& Key) {
  const bool ComFiltro = FMinimoParaSelect > 0 && FEditFiltro;
  std::string Texto = ComFiltro ? FEditFiltro->Text() : FRotuloPesquisa->Caption();
  if (Key >= 32 && Key <= 122) {
    Utf8::Acrescenta(Texto, Key);
  } else if (Key == Teclas::VK_BACK) {
    Texto = Utf8::Copia(Texto, 0, std::max<size_t>(Utf8::Tamanho(Texto), 1) - 1);
  } else {
    FRotuloPesquisa->SetCaption("");
    PesquisaIncremental();
    return;
  }
  Key = 0;
  if (ComFiltro) {
    FEditFiltro->SetText(Texto);
    FLista->FocusControl(FEditFiltro);
    FEditFiltro->SetSelStart(static_cast<int>(Utf8::Tamanho(Texto)));
  } else {
    FRotuloPesquisa->SetCaption(Texto);
  }
  PesquisaIncremental();
}

void TKvCustomDbLookupComboBox1::TeclaBaixoLista(uint16_t& Key, TShiftState Shift) {
  if (Shift == ssCtrl && (Key == 'O' || Key == 'o')) {
    FRotuloPesquisa->SetCaption("");
    FGrade->OrdenaPelaProximaColuna();
    FTipoBusca = tbNenhuma;
  } else if (Key >= 33 && Key <= 40) {
    FRotuloPesquisa->SetCaption("");
  } else if (Key == TeclaF5) {
    const TTipoBusca Tipo = FTipoBusca;
    FTipoBusca = tbNenhuma;
    BuscaRegistro(Tipo);
    AplicaFormatos();
    FRotuloPesquisa->SetCaption("");
  } else {
    return;
  }
  PesquisaIncremental();
}

void TKvCustomDbLookupComboBox1::PesquisaIncremental() {
  std::string Texto = FRotuloPesquisa->Caption();
  FRotuloPesquisa->SetVisible(!Texto.empty());
  if (Texto.empty()) return;
  const int Coluna = FGrade->ColunaOrdenada();
  const TField* Campo = FDados.Active() ? FDados.FindField(CampoOrdenado()) : nullptr;
  if (!Campo) return;
  const bool Numerica = Inteiro(Campo->DataType());
  const size_t Tamanho = Utf8::Tamanho(Texto);
  if (Numerica && !(Texto.back() >= '0' && Texto.back() <= '9')) {
    FRotuloPesquisa->SetCaption(Utf8::Copia(Texto, 0, Tamanho - 1));
    FRotuloPesquisa->SetVisible(Tamanho > 1);
    return;
  }
  if (!LocalizaPrefixo(*Campo, Texto)) {
    Texto = Utf8::Copia(Texto, 0, Tamanho - 1);
    FRotuloPesquisa->SetCaption(Texto);
    FRotuloPesquisa->SetVisible(!Texto.empty());
  } else if (!Numerica) {
    FRotuloPesquisa->SetCaption(Utf8::Copia(Campo->AsString(), 0, Tamanho));
  }
  FRotuloPesquisa->AjustaTamanho();
  const int Topo = (std::max(FDados.RecNo(), 1) - 1) * AlturaLinhaGrade;
  const int Esquerda = Numerica ? LarguraColunas(Coluna + 1) - FRotuloPesquisa->Width() - 6 : LarguraColunas(Coluna);
  FRotuloPesquisa->SetBounds(Esquerda, Topo, FRotuloPesquisa->Width(), FGrade->RowHeight());
}

void TKvCustomDbLookupComboBox1::AplicaFiltro() {
  const std::string Texto = Utf8::Apara(FEditFiltro->Text());
  if (static_cast<int>(Utf8::Tamanho(Texto)) < FMinimoParaSelect) {
    Mensagem("Deve ser informado no mínimo " + std::to_string(FMinimoParaSelect) +
                 " caracteres para que a Lista possa ser exibida",
             2, bmOk);
    FLista->FocusControl(FEditFiltro);
    return;
  }
  FTipoBusca = tbNenhuma;
  BuscaRegistro(tbFiltro);
  AplicaFormatos();
  if (FDados.IsEmpty()) Mensagem("Nenhuma ocorrência encontrada.", 2, bmOk);
  else FLista->FocusControl(FGrade);
}
