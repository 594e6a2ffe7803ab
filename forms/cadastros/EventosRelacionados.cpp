#include "forms/cadastros/EventosRelacionados.h"

#include <functional>
#include <map>
#include <set>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TEventosRelacionados, TForm, )

namespace {

using RegrasCRM::TLinhaFamilia;

// A read of a provider of the CRM events' module.
struct TLeituraEventos {
  TLeituraEventos(const std::string& Provedor, const std::vector<std::pair<std::string, int>>& Valores) {
    Modulo.ChildName = "DMCadEventosCRM";
    if (TDMClient* Cliente = DMClient()) Modulo.ParentConnection = &Cliente->SCGeralLoja;
    Dados.RemoteServer = &Modulo;
    Dados.ProviderName = Provedor;
    Dados.FetchParams();
    for (const auto& [Nome, Valor] : Valores) Dados.Params.ParamByName(Nome).Value = TValor::Inteiro32(Valor);
    Dados.Abre();
  }
  TKvSharedConnection Modulo;
  TKvClientDataSet Dados;
};

int Chave(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }

std::string DataCurta(const TField& F) {
  return F.IsNull() || F.AsDateTime() == 0 ? std::string() : FormatDateTime("dd/mm/yy", F.AsDateTime());
}

TLinhaFamilia Linha(TClientDataSet& D) {
  TLinhaFamilia L;
  L.Pk = D.FieldByName("PK").AsInteger();
  L.FkEventosCRM = Chave(D.FieldByName("FK_EVENTOSCRM"));
  L.Status = Chave(D.FieldByName("FK_STATUSEVENTOCRM"));
  L.DescricaoStatus = D.FieldByName("DESCRICAOSTATUSEVENTOCRM").AsString();
  L.NivelPrioridade = Chave(D.FieldByName("NIVELPRIORIDADEEXECUCAO"));
  L.DescricaoTipo = D.FieldByName("DESCRICAOTIPOEVENTOCRM").AsString();
  L.DescricaoPrioridade = D.FieldByName("DESCRICAOPRIORIDADEEXECUCAO").AsString();
  L.Data = DataCurta(D.FieldByName("DATAINICIAL"));
  L.DataRetorno = DataCurta(D.FieldByName("DATARETORNO"));
  return L;
}

std::string TextoNo(const TLinhaFamilia& L) {
  std::string Texto;
  if (!L.Data.empty()) Texto = L.Data + " | ";
  else if (!L.DataRetorno.empty()) Texto = "Ret: " + L.DataRetorno + " | ";
  return Texto + L.DescricaoPrioridade + " | " + L.DescricaoTipo;
}

// A button under the form's pages.
TButton* NovoBotao(TForm& Form, const char* Nome, const char* Caption) {
  auto* B = new TButton(&Form);
  B->SetName(Nome);
  B->SetCaption(Caption);
  return B;
}

}  // namespace

namespace RegrasCRM {

TColor CorNoEvento(int Status) {
  switch (Status) {
    case StatusAExecutar: return 0x001CCCFF;
    case StatusEmExecucao: return clBlue;
    case StatusCancelado: return clRed;
    case StatusConcluido: return clGreen;
    default: return clDefault;
  }
}

void FormataStatusEvento(int Status, bool Selecionada, TFormatoCelula& Formato) {
  switch (Status) {
    case StatusCancelado:
      Formato.CorFonte = Selecionada ? clWhite : clBlack;
      Formato.Fundo = Selecionada ? clRed : 0x00B7B7FF;
      break;
    case StatusEmExecucao:
      Formato.CorFonte = Selecionada ? clWhite : clBlue;
      if (Selecionada) Formato.Fundo = clBlue;
      break;
    case StatusAExecutar:
      Formato.CorFonte = Selecionada ? clWhite : clBlue;
      Formato.Fundo = Selecionada ? 0x0033AFC6 : 0x008CEAFB;
      break;
    default: break;
  }
}

void FormataRetornoEvento(int Status, bool TemRetorno, bool Selecionada, TFormatoCelula& Formato) {
  if (!TemRetorno || (Status != StatusAExecutar && Status != StatusEmExecucao)) return;
  Formato.CorFonte = Selecionada ? clWhite : clRed;
  if (Selecionada) Formato.Fundo = clRed;
}

std::vector<TLinhaFamilia> MontaFamilia(int Pk, bool Sobe, std::string& Erro) {
  Erro.clear();
  int Raiz = Pk;
  if (Sobe) {
    std::set<int> Ancestrais;
    for (int Atual = Pk;;) {
      Ancestrais.insert(Atual);
      TLeituraEventos Pai("dspEventoPai", {{"iPkEvento", Atual}});
      if (Pai.Dados.IsEmpty()) {
        Erro = "Registro de EventoCRM não localizado Pk=" + std::to_string(Atual);
        return {};
      }
      const int Anterior = Chave(Pai.Dados.FieldByName("FK_EVENTOSCRM"));
      if (Anterior == 0) {
        Raiz = Atual;
        break;
      }
      if (Ancestrais.count(Anterior)) {
        Erro = "Relacionamentos com referencia circular";
        return {};
      }
      Atual = Anterior;
    }
  }
  std::vector<TLinhaFamilia> Tabela;
  {
    TLeituraEventos L("dsConsutaEventos", {{"iPkLocalizaEventosFilhos", 0}, {"iPkLocalizaEvento", Raiz}});
    if (L.Dados.IsEmpty()) {
      Erro = "Registro de EventoCRM não localizado Pk=" + std::to_string(Raiz);
      return {};
    }
    Tabela.push_back(Linha(L.Dados));
  }
  // Breadth first: each row's children appended while the walk goes on.
  std::set<int> NaTabela{Raiz};
  for (size_t I = 0; I < Tabela.size(); ++I) {
    TLeituraEventos L("dsConsutaEventos", {{"iPkLocalizaEventosFilhos", Tabela[I].Pk}, {"iPkLocalizaEvento", 0}});
    for (L.Dados.First(); !L.Dados.Eof(); L.Dados.Next()) {
      TLinhaFamilia Filho = Linha(L.Dados);
      if (!NaTabela.insert(Filho.Pk).second) {
        Erro = "Referencia Circular em Pk: " + std::to_string(Filho.FkEventosCRM);
        return {};
      }
      Tabela.push_back(std::move(Filho));
    }
  }
  // Depth first from the root: the tree's order, the node texts and the indentation.
  std::vector<TLinhaFamilia> Arvore;
  std::function<void(TLinhaFamilia, int)> Desce = [&](TLinhaFamilia L, int Nivel) {
    L.Ordem = static_cast<int>(Arvore.size()) + 1;
    L.Nivel = Nivel;
    L.Texto = TextoNo(L);
    L.DescricaoTipo = std::string(3 * static_cast<size_t>(Nivel), ' ') + L.DescricaoTipo;
    const int Pai = L.Pk;
    Arvore.push_back(std::move(L));
    for (size_t I = 1; I < Tabela.size(); ++I)
      if (Tabela[I].FkEventosCRM == Pai) Desce(Tabela[I], Nivel + 1);
  };
  Desce(Tabela.front(), 0);
  return Arvore;
}

namespace {
int MostraFamilia(TComponent* Dono, int Pk, int& Escolhido, bool Sobe, const std::string& Caption) {
  Escolhido = 0;
  std::string Erro;
  const std::vector<TLinhaFamilia> Familia = MontaFamilia(Pk, Sobe, Erro);
  if (!Erro.empty()) {
    Mensagem(Erro, 1);
    return 0;
  }
  TEventosRelacionados Form(Dono, Caption, !Sobe);
  Form.Mostra(Familia, Pk);
  if (Form.ShowModal() == mrOk) Escolhido = Form.Escolhido();
  return 0;
}
}  // namespace

int AbreEventosRelacionados(TComponent* Dono, int Pk, int& Escolhido) {
  return MostraFamilia(Dono, Pk, Escolhido, true, "Eventos Relacionados");
}

int AbreEstruturaEventos(TComponent* Dono, int Pk, int& Escolhido) {
  return MostraFamilia(Dono, Pk, Escolhido, false, "Estrutura Eventos");
}

void AbreEstruturaTipoEvento(TComponent* Dono, int PkTipo) {
  TForm Form(Dono);
  Form.SetName("EstruturaTipoEvento");
  Form.SetCaption("Estrutura Eventos");
  Form.SetPosition(poScreenCenter);
  Form.SetKeyPreview(true);
  auto* Arvore = new TTreeView(&Form);
  Arvore->SetName("TVTiposEvento");
  Arvore->SetHeight(360);
  auto* Fecha = NovoBotao(Form, "BtnFecha", "&Fecha");
  Fecha->SetCancel(true);
  Fecha->OnClick = [&Form](TComponent*) { Form.SetModalResult(mrCancel); };
  // "code - description | priority" of a type.
  auto Texto = [](int Tipo, int Prioridade) {
    std::string T = ValorParaTexto(ValorCampoPorPk("TIPOEVENTOCRM", "CODIGO", Tipo)) + " - " +
                    ValorParaTexto(ValorCampoPorPk("TIPOEVENTOCRM", "DESCRICAO", Tipo));
    if (Prioridade != 0) T += " | " + ValorParaTexto(ValorCampoPorPk("PRIORIDADEEXECUCAO", "DESCRICAO", Prioridade));
    return T;
  };
  auto Padroes = ConsultaTela("Cadastros.EventosPadraoDoTipo");
  // A type met again on its own branch is shown without its tasks.
  std::function<void(TTreeNode*, int, std::set<int>)> Desce = [&](TTreeNode* No, int Tipo, std::set<int> Ramo) {
    if (!Ramo.insert(Tipo).second) return;
    Padroes->Close();
    Padroes->Params.ParamByName("Tipo").Value = TValor::Inteiro32(Tipo);
    Padroes->Abre();
    std::vector<std::pair<int, int>> Filhos;
    for (Padroes->First(); !Padroes->Eof(); Padroes->Next())
      Filhos.emplace_back(Chave(Padroes->FieldByName("FK_TIPOEVENTOCRMAGERAR")),
                          Chave(Padroes->FieldByName("FK_PRIORIDADEEXECUCAO")));
    for (const auto& [Filho, Prioridade] : Filhos)
      Desce(Arvore->Items().AddChildObject(No, Texto(Filho, Prioridade), Filho), Filho, Ramo);
  };
  const TValor PrioridadeTipo = ValorCampoPorPk("TIPOEVENTOCRM", "FK_PRIORIDADEEXECUCAO", PkTipo);
  TTreeNode* Topo = Arvore->Items().AddChildObject(
      nullptr, Texto(PkTipo, PrioridadeTipo.EhNulo() ? 0 : static_cast<int>(PrioridadeTipo.ComoInteiro())), PkTipo);
  Desce(Topo, PkTipo, {});
  Arvore->FullExpand();
  Arvore->SetSelected(Topo);
  TDisposicao Disposicao(Form, 0);
  Disposicao.Linha().Campo("", *Arvore, 480);
  Disposicao.Linha().Campo("", *Fecha, 90);
  Form.SetClientWidth(500);
  Form.SetClientHeight(Disposicao.Altura());
  Form.ShowModal();
}

}  // namespace RegrasCRM

TEventosRelacionados::TEventosRelacionados(TComponent* AOwner, const std::string& Caption, bool LinhasPorStatus)
    : TForm(AOwner) {
  SetName("EventosRelacionados");
  SetCaption(Caption);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  cdsArvore.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                         {.Name = "Fk_EventosCRM", .DataType = TFieldType::ftInteger},
                         {.Name = "Fk_StatusEventoCRM", .DataType = TFieldType::ftInteger},
                         {.Name = "DescricaoStatusEventoCRM", .DataType = TFieldType::ftString, .Size = 60},
                         {.Name = "DescricaoPrioridadeExecucao", .DataType = TFieldType::ftString, .Size = 60},
                         {.Name = "DescricaoTipoEventoCRM", .DataType = TFieldType::ftString, .Size = 120},
                         {.Name = "NivelPrioridadeExecucao", .DataType = TFieldType::ftInteger},
                         {.Name = "Data", .DataType = TFieldType::ftString, .Size = 8},
                         {.Name = "DataRetorno", .DataType = TFieldType::ftString, .Size = 8},
                         {.Name = "Ordem", .DataType = TFieldType::ftInteger}};
  cdsArvore.CreateDataSet();

  PCEventos = new TPageControl(this);
  PCEventos->SetName("PCEventos");
  TabArvore = new TTabSheet(this);
  TabArvore->SetName("TabArvore");
  TabArvore->SetCaption("Árvore");
  TabArvore->SetPageControl(PCEventos);
  TabTabela = new TTabSheet(this);
  TabTabela->SetName("TabTabela");
  TabTabela->SetCaption("Tabela");
  TabTabela->SetPageControl(PCEventos);

  TVEventos = new TTreeView(this);
  TVEventos->SetName("TVEventos");
  TVEventos->SetParent(TabArvore);
  TVEventos->SetBounds(4, 4, 600, 340);
  TVEventos->OnChange = [this](TComponent*, TTreeNode* No) {
    if (No) cdsArvore.Locate("Pk", {TValor::Inteiro32(static_cast<int>(No->Data()))}, 0);
  };
  TVEventos->OnDblClick = [this](TComponent*) { Fecha(); };

  GrdEventos = new TKvDbGrid(this);
  GrdEventos->SetName("GrdEventos");
  GrdEventos->SetParent(TabTabela);
  GrdEventos->SetBounds(4, 4, 600, 340);
  GrdEventos->SetDataSource(&dsArvore);
  for (const auto& [Campo, Titulo, Largura] :
       {std::tuple{"DescricaoTipoEventoCRM", "Tipo Evento CRM", 220}, {"Data", "Data", 70},
        {"DescricaoStatusEventoCRM", "Status", 90}, {"DescricaoPrioridadeExecucao", "Prioridade", 90},
        {"DataRetorno", "Retorno", 70}}) {
    TColumn* C = GrdEventos->AdicionaColuna(Campo);
    C->Title = Titulo;
    C->Width = Largura;
  }
  // The structure colours whole rows; the family its status and return columns.
  GrdEventos->OnFormataCelula = [this, LinhasPorStatus](const TColumn& Coluna, bool Selecionada,
                                                        TFormatoCelula& Formato) {
    if (cdsArvore.IsEmpty()) return;
    const int Status = Chave(cdsArvore.FieldByName("Fk_StatusEventoCRM"));
    if (LinhasPorStatus) {
      if (Status != 0) Formato.CorFonte = RegrasCRM::CorNoEvento(Status);
    } else if (Coluna.FieldName == "DescricaoStatusEventoCRM") {
      RegrasCRM::FormataStatusEvento(Status, Selecionada, Formato);
    } else if (Coluna.FieldName == "DataRetorno") {
      RegrasCRM::FormataRetornoEvento(Status, !cdsArvore.FieldByName("DataRetorno").AsString().empty(), Selecionada,
                                      Formato);
    }
  };
  PCEventos->SetBounds(0, 0, 616, 376);

  BtnFechaArmazena = NovoBotao(*this, "BtnFechaArmazena", "Fecha e Armazena");
  BtnFechaArmazena->OnClick = [this](TComponent*) { Fecha(); };
  BtnFechaReposiciona = NovoBotao(*this, "BtnFechaReposiciona", "Fecha e Reposiciona");
  BtnFechaReposiciona->OnClick = [this](TComponent*) { Fecha(); };
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_ESCAPE) {
      Key = 0;
      SetModalResult(mrCancel);
    }
  };
  TDisposicao Disposicao(*this, 0);
  Disposicao.Linha().Campo("", *PCEventos, 616);
  Disposicao.Linha().Campo("", *BtnFechaArmazena, 140);
  Disposicao.Campo("", *BtnFechaReposiciona, 140);
  SetClientWidth(632);
  SetClientHeight(Disposicao.Altura());
  FinalizaCarga();
}

void TEventosRelacionados::Mostra(const std::vector<RegrasCRM::TLinhaFamilia>& Familia, int Pk) {
  TVEventos->Items().Clear();
  std::map<int, TTreeNode*> Nos;
  for (const TLinhaFamilia& L : Familia) {
    cdsArvore.Append();
    cdsArvore.FieldByName("Pk").SetAsInteger(L.Pk);
    if (L.FkEventosCRM != 0) cdsArvore.FieldByName("Fk_EventosCRM").SetAsInteger(L.FkEventosCRM);
    cdsArvore.FieldByName("Fk_StatusEventoCRM").SetAsInteger(L.Status);
    cdsArvore.FieldByName("DescricaoStatusEventoCRM").SetAsString(L.DescricaoStatus);
    cdsArvore.FieldByName("DescricaoPrioridadeExecucao").SetAsString(L.DescricaoPrioridade);
    cdsArvore.FieldByName("DescricaoTipoEventoCRM").SetAsString(L.DescricaoTipo);
    cdsArvore.FieldByName("NivelPrioridadeExecucao").SetAsInteger(L.NivelPrioridade);
    cdsArvore.FieldByName("Data").SetAsString(L.Data);
    cdsArvore.FieldByName("DataRetorno").SetAsString(L.DataRetorno);
    cdsArvore.FieldByName("Ordem").SetAsInteger(L.Ordem);
    cdsArvore.Post();
    const auto Pai = Nos.find(L.FkEventosCRM);
    Nos[L.Pk] = TVEventos->Items().AddChildObject(Pai == Nos.end() || L.Nivel == 0 ? nullptr : Pai->second, L.Texto,
                                                  L.Pk);
    Nos[L.Pk]->SetColor(RegrasCRM::CorNoEvento(L.Status));
  }
  TVEventos->CustomSort([](const TTreeNode& A, const TTreeNode& B) { return A.Text().compare(B.Text()); });
  TVEventos->FullExpand();
  cdsArvore.SetIndexFieldNames("Ordem");
  cdsArvore.Locate("Pk", {TValor::Inteiro32(Pk)}, 0);
  if (const auto No = Nos.find(Pk); No != Nos.end()) TVEventos->SetSelected(No->second);
}

void TEventosRelacionados::Fecha() {
  FEscolhido = cdsArvore.IsEmpty() ? 0 : cdsArvore.FieldByName("Pk").AsInteger();
  SetModalResult(mrOk);
}
