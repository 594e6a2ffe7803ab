#include "forms/cadastros/CadEventosCRMRegras.h"

#include <cmath>
#include <map>
#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

namespace RegrasCRM {

namespace {

constexpr TColor clSkyBlue = 0x00F0CAA6;
constexpr int PrioridadeTarefa = 7;
const char* const Tarefas = "cdsCadEventosCRMRelacionadas";

bool Editando(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsInsert || D.State() == TDataSetState::dsEdit;
}

int Chave(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }

TKvDbLookupComboBox* Combo(TTelaGenerica& Tela, const std::string& Campo) {
  return dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo(Campo));
}

TControl* Botao(TTelaGenerica& Tela, const std::string& Nome) {
  return dynamic_cast<TControl*>(Tela.FindComponent(Nome));
}

void Foca(TTelaGenerica& Tela, TWinControl* Controle) {
  if (Controle && Controle->CanFocus()) Tela.FocusControl(Controle);
}

// A read of a provider of the CRM events' module, opened with the values.
class TLeitura {
public:
  TLeitura(const std::string& Provedor, const std::vector<std::pair<std::string, TValor>>& Valores) {
    FModulo.ChildName = "DMCadEventosCRM";
    if (TDMClient* Cliente = DMClient()) FModulo.ParentConnection = &Cliente->SCGeralLoja;
    Dados.RemoteServer = &FModulo;
    Dados.ProviderName = Provedor;
    Dados.FetchParams();
    for (const auto& [Nome, Valor] : Valores) Dados.Params.ParamByName(Nome).Value = Valor;
    Dados.Abre();
  }
  TKvSharedConnection FModulo;
  TKvClientDataSet Dados;
};

// The value each screen's lookup held when it got the focus.
std::map<std::pair<const TTelaGenerica*, std::string>, int> Guardados;

void Guarda(TTelaGenerica& Tela, const std::string& Campo) {
  Guardados[{&Tela, Campo}] = Chave(Tela.DataSet().FieldByName(Campo));
}

int Guardado(TTelaGenerica& Tela, const std::string& Campo) {
  const auto Achado = Guardados.find({&Tela, Campo});
  return Achado == Guardados.end() ? 0 : Achado->second;
}

void AtribuiChave(TField& F, int Valor) {
  if (Valor == 0) F.Clear();
  else F.SetAsInteger(Valor);
}

TDateTime HoraAgora() { return Now() - std::floor(Now()); }

// The entity's registration by its roles: customer, else supplier, else carrier, else customer.
int AbreRegistroEntidade(TComponent* Dono, int Pk) {
  std::string Rotina = "AbreCadClientes";
  if (Pk != 0 && ValorParaTexto(ValorCampoPorPk("ENTIDADES", "CLIENTE", Pk)) != "S") {
    if (ValorParaTexto(ValorCampoPorPk("ENTIDADES", "FORNECEDOR", Pk)) == "S") Rotina = "AbreCadFornecedores";
    else if (ValorParaTexto(ValorCampoPorPk("ENTIDADES", "TRANSPORTADORA", Pk)) == "S") Rotina = "AbreCadTransportadoras";
  }
  return AbreRotinaNomeada(Rotina, Dono, Pk);
}

bool EhDescendente(int Pk, int Anterior) {
  if (Anterior == 0) return false;
  if (Anterior == Pk) return true;
  auto Q = ConsultaTela("Cadastros.EventoCRMDescendente");
  Q->Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
  Q->Params.ParamByName("Anterior").Value = TValor::Inteiro32(Anterior);
  Q->Abre();
  return !Q->IsEmpty();
}

}  // namespace

TColor CorStatusEvento(int Status) {
  switch (Status) {
    case StatusAExecutar: return 0x008CEAFB;
    case StatusEmExecucao: return clSkyBlue;
    case StatusCancelado: return 0x00AEAEFF;
    case StatusConcluido: return 0x0086DD3E;
    default: return clWindow;
  }
}

void BuscaEntidadeCRM(TKvDbLookupComboBox& Combo) {
  Combo.ListFieldAcesso = "ENTIDADES.CNPJ;ENTIDADES.CPF;";
  Combo.AtribuiMinimoParaSelect(2);
}

void LigaEvento(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  auto PorEntidade = [&Tela, &D](const std::string& Campo) {
    TKvDbLookupComboBox* C = Combo(Tela, Campo);
    const auto Anterior = C->OnBeforeAtivaSelect;
    C->OnBeforeAtivaSelect = [&D, C, Anterior](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      const TField* Entidade = D.FindField("FK_ENTIDADES");
      const TField* Pk = D.FindField("PK");
      C->Params.ParamByName("FK_ENTIDADES").Value = TValor::Inteiro32(Entidade ? Chave(*Entidade) : 0);
      if (C->Params.FindParam("PK")) C->Params.ParamByName("PK").Value = TValor::Inteiro32(Pk ? Chave(*Pk) : 0);
    };
  };
  PorEntidade("Fk_EntidadesContato");
  PorEntidade("Fk_EventosCRM");
  TKvDbLookupComboBox* Entidade = Combo(Tela, "Fk_Entidades");
  BuscaEntidadeCRM(*Entidade);
  Entidade->AtribuiBotaoAdicional(true);
  Entidade->OnClickBtnAdicional = [&Tela, &D](TComponent*, int& Retorno) {
    Retorno = AbreRegistroEntidade(&Tela, Chave(D.FieldByName("FK_ENTIDADES")));
  };
  Tela.ControleDoCampo("Fk_Usuarios")->SetEnabled(false);
  MostraStatus(Tela);
  HabilitaUltimo(Tela);
}

void NovoEvento(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  AtribuiChave(D.FieldByName("FK_USUARIOS"), KvAmbiente().iPkUsuario);
  D.FieldByName("DATAINICIAL").SetValue(TValor::Data(Date()));
  D.FieldByName("HORAINICIAL").SetValue(TValor::Hora(HoraAgora()));
  for (const auto& [Campo, Chave] : {std::pair{"FK_CANALCONTATO", "CanalContato"},
                                     {"FK_FORMACONHECIMENTO", "FormaConhecimento"},
                                     {"FK_TIPOEVENTOCRM", "TipoEvento"},
                                     {"FK_PRIORIDADEEXECUCAO", "PrioridadeExecucao"},
                                     {"FK_STATUSEVENTOCRM", "StatusEventoCRM"}})
    AtribuiChave(D.FieldByName(Campo), LeIniInteiro("CRM", Chave, 0));
  HabilitaUltimo(Tela);
  Foca(Tela, Tela.ControleDoCampo("Descricao"));
}

void GravaPadrao(TTelaGenerica& Tela, const std::string& Campo, const std::string& ChaveIni) {
  GravaIniInteiro("CRM", ChaveIni, Chave(Tela.DataSet().FieldByName(Campo)));
}

void MostraStatus(TTelaGenerica& Tela) {
  if (TWinControl* C = Tela.ControleDoCampo("Fk_StatusEventoCRM"))
    C->SetColor(CorStatusEvento(Chave(Tela.DataSet().FieldByName("FK_STATUSEVENTOCRM"))));
  HabilitaUltimo(Tela);
}

void AtualInicio(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  D.FieldByName("DATAINICIAL").SetValue(TValor::Data(Date()));
  D.FieldByName("HORAINICIAL").SetValue(TValor::Hora(HoraAgora()));
}

void AtualFim(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  D.FieldByName("DATAFINAL").SetValue(TValor::Data(Date()));
  D.FieldByName("HORAFINAL").SetValue(TValor::Hora(HoraAgora()));
  D.FieldByName("FK_STATUSEVENTOCRM").SetAsInteger(StatusConcluido);
}

namespace {
void HoraVaziaZero(TTelaGenerica& Tela, const char* Campo) {
  TClientDataSet& D = Tela.DataSet();
  if (Editando(D) && D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).SetValue(TValor::Hora(0));
}
}  // namespace

void HoraInicialVazia(TTelaGenerica& Tela) { HoraVaziaZero(Tela, "HORAINICIAL"); }
void HoraFinalVazia(TTelaGenerica& Tela) { HoraVaziaZero(Tela, "HORAFINAL"); }

void GuardaEntidade(TTelaGenerica& Tela) { Guarda(Tela, "FK_ENTIDADES"); }

void ConfereTrocaEntidade(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  const int Antes = Guardado(Tela, "FK_ENTIDADES");
  if (!Editando(D) || Chave(D.FieldByName("FK_ENTIDADES")) == Antes) return;
  const bool Contato = !D.FieldByName("FK_ENTIDADESCONTATO").IsNull();
  const bool Anterior = !D.FieldByName("FK_EVENTOSCRM").IsNull();
  if (Contato || Anterior) {
    std::string Texto = "Confirma troca de Entidade e eliminação:\n";
    if (Contato) Texto += " - Do Contato \n";
    if (Anterior) Texto += " - Do Evento Anterior \n";
    if (Mensagem(Texto, 3, bmNao) != mrYes) {
      AtribuiChave(D.FieldByName("FK_ENTIDADES"), Antes);
      return;
    }
    // Neither lookup may keep a row of the former entity.
    D.FieldByName("FK_ENTIDADESCONTATO").Clear();
    D.FieldByName("FK_EVENTOSCRM").Clear();
    D.FieldByName("NOMECONTATO").Clear();
  }
  Guarda(Tela, "FK_ENTIDADES");
}

void GuardaContato(TTelaGenerica& Tela) { Guarda(Tela, "FK_ENTIDADESCONTATO"); }

void ConfereTrocaContato(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  const int Contato = Chave(D.FieldByName("FK_ENTIDADESCONTATO"));
  if (!Editando(D) || Contato == 0) return;
  TField& Nome = D.FieldByName("NOMECONTATO");
  const bool Trocou = Contato != Guardado(Tela, "FK_ENTIDADESCONTATO");
  if (Nome.AsString().empty() ||
      (Trocou && Mensagem("Confirma troca do contato ?", 3, bmNao) == mrYes))
    Nome.SetValue(ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato));
  Guarda(Tela, "FK_ENTIDADESCONTATO");
}

void UltimoEvento(TTelaGenerica& Tela) {
  TClientDataSet& D = Tela.DataSet();
  const int Entidade = Chave(D.FieldByName("FK_ENTIDADES"));
  if (!Editando(D) || Entidade == 0) return;
  TLeitura L("dspUltimoEventoEntidade",
             {{"iPkEntidade", TValor::Inteiro32(Entidade)}, {"iPkAtual", TValor::Inteiro32(Chave(D.FieldByName("PK")))}});
  if (!L.Dados.IsEmpty()) D.FieldByName("FK_EVENTOSCRM").SetAsInteger(L.Dados.FieldByName("PK").AsInteger());
}

void HabilitaUltimo(TTelaGenerica& Tela) {
  if (TControl* B = Botao(Tela, "BtnUltimoEvento"))
    B->SetEnabled(Editando(Tela.DataSet()) && Tela.DataSet().FieldByName("FK_EVENTOSCRM").IsNull());
}

void ConfereGravacao(TTelaGenerica& Tela) {
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  if (Grava->ProcessoInterrompido()) return;
  TClientDataSet& D = Tela.DataSet();
  if (!EhDescendente(Chave(D.FieldByName("PK")), Chave(D.FieldByName("FK_EVENTOSCRM")))) return;
  Mensagem("Relacionamentos com referencia circular", 1);
  Foca(Tela, Tela.ControleDoCampo("Fk_EventosCRM"));
  Grava->InterrompeProcesso();
}

void NovaTarefa(TTelaGenerica& Tela) {
  TClientDataSet& Evento = Tela.DataSet();
  TClientDataSet& T = *Tela.DataSetPorNome(Tarefas);
  T.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  T.FieldByName("FK_ENTIDADES").SetValue(Evento.FieldByName("FK_ENTIDADES").Value());
  T.FieldByName("FK_USUARIOS").SetValue(Evento.FieldByName("FK_USUARIOS").Value());
  T.FieldByName("FK_PRIORIDADEEXECUCAO").SetAsInteger(PrioridadeTarefa);
  T.FieldByName("FK_STATUSEVENTOCRM").SetAsInteger(StatusAExecutar);
  DescricoesTarefa(Tela);
}

void DescricoesTarefa(TTelaGenerica& Tela) {
  TClientDataSet& T = *Tela.DataSetPorNome(Tarefas);
  if (!Editando(T)) return;
  const struct {
    const char *Chave, *Tabela, *Coluna, *Destino;
  } Copias[] = {{"FK_PRIORIDADEEXECUCAO", "PRIORIDADEEXECUCAO", "DESCRICAO", "DESCRICAOPRIORIDADEEXECUCAO"},
                {"FK_USUARIOS", "USUARIOS", "NOME", "NOMEUSUARIO"},
                {"FK_TIPOEVENTOCRM", "TIPOEVENTOCRM", "DESCRICAO", "DESCRICAOTIPOEVENTOCRM"},
                {"FK_STATUSEVENTOCRM", "STATUSEVENTOCRM", "DESCRICAO", "DESCRICAOSTATUSEVENTOCRM"}};
  for (const auto& C : Copias) {
    const int Pk = Chave(T.FieldByName(C.Chave));
    if (Pk == 0) T.FieldByName(C.Destino).Clear();
    else T.FieldByName(C.Destino).SetValue(ValorCampoPorPk(C.Tabela, C.Coluna, Pk));
  }
}

void CalculaDias(TTelaGenerica& Tela) {
  TClientDataSet& T = *Tela.DataSetPorNome(Tarefas);
  const TField& Inicio = Tela.DataSet().FieldByName("DATAINICIAL");
  const TField& Retorno = T.FieldByName("DATARETORNO");
  if (!Editando(T)) return;
  if (Inicio.IsNull() || Retorno.IsNull()) return T.FieldByName("DIAS").Clear();
  T.FieldByName("DIAS").SetAsInteger(
      static_cast<int>(std::floor(Retorno.AsDateTime()) - std::floor(Inicio.AsDateTime())));
}

void AplicaDias(TTelaGenerica& Tela) {
  TClientDataSet& T = *Tela.DataSetPorNome(Tarefas);
  const TField& Inicio = Tela.DataSet().FieldByName("DATAINICIAL");
  const int Dias = Chave(T.FieldByName("DIAS"));
  if (!Editando(T) || Dias == 0 || Inicio.IsNull()) return;
  T.FieldByName("DATARETORNO").SetValue(TValor::Data(std::floor(Inicio.AsDateTime()) + Dias));
}

namespace {
// False, with the message and the focus on the return date, when the task
// returns before the event's start.
bool RetornoValido(TTelaGenerica& Tela) {
  TClientDataSet& T = *Tela.DataSetPorNome(Tarefas);
  const TField& Inicio = Tela.DataSet().FieldByName("DATAINICIAL");
  const TField& Retorno = T.FieldByName("DATARETORNO");
  if (Inicio.IsNull() || Retorno.IsNull() || std::floor(Retorno.AsDateTime()) >= std::floor(Inicio.AsDateTime()))
    return true;
  Mensagem("Data de Retorno não pode ser inferior à Data a Ocorrencia.", 1);
  if (TTelaGenerica::TDetalhe* Detalhe = Tela.Detalhe("Tarefas"))
    Foca(Tela, dynamic_cast<TWinControl*>(Detalhe->Controles.at("DATARETORNO")));
  return false;
}
}  // namespace

void ConfereRetorno(TTelaGenerica& Tela) {
  TClientDataSet& T = *Tela.DataSetPorNome(Tarefas);
  if (!Editando(T)) return;
  if (RetornoValido(Tela)) CalculaDias(Tela);
}

void ConfereRetornoAoGravar(TTelaGenerica& Tela) {
  TClientDataSet& T = *Tela.DataSetPorNome(Tarefas);
  if (!Editando(T) || RetornoValido(Tela)) return;
  if (auto* Grava = dynamic_cast<TKvCustomButtonDetalhe*>(Tela.FindComponent("BtnGravaTarefas")))
    Grava->InterrompeProcesso();
}

void TarefasPadrao(TTelaGenerica& Tela) {
  TClientDataSet& Evento = Tela.DataSet();
  TClientDataSet& T = *Tela.DataSetPorNome(Tarefas);
  if (!Editando(Evento)) return;
  if (!T.IsEmpty()) {
    Mensagem("Já existem Tarefas Relacionadas", 2);
    return;
  }
  const int Tipo = Chave(Evento.FieldByName("FK_TIPOEVENTOCRM"));
  if (Tipo == 0) return;
  TLeitura L("dsTipoEventoPadraoCRM", {{"iPkTipoEvento", TValor::Inteiro32(Tipo)}});
  for (L.Dados.First(); !L.Dados.Eof(); L.Dados.Next()) {
    T.Append();
    T.FieldByName("PK").SetAsInteger(LeGenerator("G_EVENTOSCRM"));
    T.FieldByName("FK_TIPOEVENTOCRM").SetValue(L.Dados.FieldByName("FK_TIPOEVENTOCRMAGERAR").Value());
    T.FieldByName("FK_PRIORIDADEEXECUCAO").SetValue(L.Dados.FieldByName("FK_PRIORIDADEEXECUCAO").Value());
    DescricoesTarefa(Tela);
    T.Post();
  }
}

void VaiParaTarefa(TTelaGenerica& Tela) {
  TClientDataSet& T = *Tela.DataSetPorNome(Tarefas);
  if (Editando(Tela.DataSet()) || T.IsEmpty()) return;
  Tela.Barra().VaiParaRegistro(T.FieldByName("PK").AsInteger(), true);
}

void EventosRelacionados(TTelaGenerica& Tela) {
  if (Tela.DataSet().IsEmpty()) return;
  int Escolhido = 0;
  AbreEventosRelacionados(&Tela, Tela.DataSet().Pk(), Escolhido);
  if (Escolhido != 0 && !Editando(Tela.DataSet())) Tela.Barra().VaiParaRegistro(Escolhido, true);
}

// The status dialogs.

namespace {
bool SetaStatus(TComponent* Dono, int Pk, int Status, const std::string& Pergunta) {
  if (Mensagem(Pergunta, 3, bmNao) != mrYes) return false;
  TLeitura L("dspCadEventosCRM", {{"Pk", TValor::Inteiro32(Pk)}, {"Fk_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())}});
  TKvClientDataSet& D = L.Dados;
  if (D.IsEmpty()) return true;
  auto* Janela = dynamic_cast<TControl*>(Dono);
  if (Janela) Janela->SetCursor(crHourGlass);
  D.Edit();
  D.FieldByName("FK_STATUSEVENTOCRM").SetAsInteger(Status);
  D.Post();
  AplicaComTransacao(D);
  if (Janela) Janela->SetCursor(crDefault);
  return true;
}
}  // namespace

bool AbreSetaEventoCRMAExecutar(TComponent* Dono, int Pk) {
  return SetaStatus(Dono, Pk, StatusAExecutar, "Confirma mudança de Status do Evento para \"A Executar\" ?");
}

bool AbreSetaEventoCRMCancelado(TComponent* Dono, int Pk) {
  return SetaStatus(Dono, Pk, StatusCancelado, "Confirma mudança de Status do Evento para \"Cancelado\" ?");
}

}  // namespace RegrasCRM
