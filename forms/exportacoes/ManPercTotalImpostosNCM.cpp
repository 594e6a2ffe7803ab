#include "forms/exportacoes/ManPercTotalImpostosNCM.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataDigitada.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela AlteraDadosTotaisImpostos;
extern const DefinicaoTela ManPercTotalImpostosNCM;

namespace {

constexpr const char* PercentuaisTotais[] = {"PERCFEDERALNACIONAL", "PERCFEDERALIMPORTADO", "PERCESTADUAL",
                                             "PERCMUNICIPAL"};

DefinicaoCampo CampoTotais(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

// A date field as "dd/mm/yyyy", empty when none.
std::string DataTotais(const TField& F) { return F.IsNull() ? "" : DataParaTexto(true, F.AsDateTime()); }

void PoeDataTotais(TField& F, const std::string& Texto) {
  const TDateTime Data = TextoParaData(Texto);
  if (Utf8::Apara(Texto).empty() || Data == 0)
    F.Clear();
  else
    F.SetAsDateTime(Data);
}

TDecimal* PercentualDados(TDadosTotaisImpostos& D, int I) {
  TDecimal* P[] = {&D.FederalNacional, &D.FederalImportado, &D.Estadual, &D.Municipal};
  return P[I];
}

}  // namespace

bool AbreAlteraDadosTotaisImpostos(TComponent* Dono, TDadosTotaisImpostos& Dados) {
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(Dono, AlteraDadosTotaisImpostos));
  if (!Tela->Abre(0)) return false;
  TKvClientDataSet& P = Tela->DataSet();
  if (!P.EmEdicao()) P.Edit();
  for (int I = 0; I < 4; ++I) P.FieldByName(PercentuaisTotais[I]).SetAsBCD(*PercentualDados(Dados, I));
  PoeDataTotais(P.FieldByName("VIGENCIAINICIO"), Dados.VigenciaInicio);
  PoeDataTotais(P.FieldByName("VIGENCIAFIM"), Dados.VigenciaFim);
  P.FieldByName("FONTE").SetAsString(Dados.Fonte);
  P.FieldByName("CHAVE").SetAsString(Dados.Chave);
  P.FieldByName("VERSAO").SetAsString(Dados.Versao);
  if (ExibeModal(*Tela) != mrOk) return false;
  for (int I = 0; I < 4; ++I) *PercentualDados(Dados, I) = P.FieldByName(PercentuaisTotais[I]).AsBCD().ComEscala(2);
  Dados.VigenciaInicio = DataTotais(P.FieldByName("VIGENCIAINICIO"));
  Dados.VigenciaFim = DataTotais(P.FieldByName("VIGENCIAFIM"));
  Dados.Fonte = Utf8::Apara(P.FieldByName("FONTE").AsString());
  Dados.Chave = Utf8::Apara(P.FieldByName("CHAVE").AsString());
  Dados.Versao = Utf8::Apara(P.FieldByName("VERSAO").AsString());
  return true;
}

extern const DefinicaoTela AlteraDadosTotaisImpostos{
    .Classe = "TAlteraDadosTotaisImpostos",
    .Caption = "Altera dados Impostos Totais",
    .Rotina = "AbreAlteraDadosTotaisImpostos",
    .Argumentos = "valores",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CampoTotais(CamposTela::Numero("PERCFEDERALNACIONAL", "Federal Nacional:", "99,99"), "EDFederalNacional"),
               CampoTotais(CamposTela::Numero("PERCFEDERALIMPORTADO", "Federal Importado:", "99,99"),
                           "EDFederalImportado"),
               CampoTotais(CamposTela::Numero("PERCESTADUAL", "Estadual:", "99,99"), "EDEstadual"),
               CampoTotais(CamposTela::Numero("PERCMUNICIPAL", "Municipal:", "99,99"), "EDMunicipal"),
               CampoTotais(CamposTela::Data("VIGENCIAINICIO", "Inicio"), "EDVigenciaInicio"),
               CampoTotais(CamposTela::Data("VIGENCIAFIM", "Fim", true), "EDVigenciaFim"),
               CampoTotais(CamposTela::Texto("FONTE", "Fonte", 60), "EDFonte"),
               CampoTotais(CamposTela::Texto("CHAVE", "Chave", 20), "EDChave"),
               CampoTotais(CamposTela::Texto("VERSAO", "Versão", 20), "EDVersao")},
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          TDadosTotaisImpostos Dados;
          return AbreAlteraDadosTotaisImpostos(Dono, Dados) ? 1 : 0;
        },
    // Confirmed, the values are read back by the caller.
    .Execucao = {.Texto = "Altera dados Impostos Totais",
                 .Executa = [](TTelaGenerica& Tela) { Tela.SetModalResult(mrOk); }},
};

TManPercTotalImpostosNCM::TManPercTotalImpostosNCM(TComponent* Dono) : TTelaGenerica(Dono, ManPercTotalImpostosNCM) {
  SetKeyPreview(true);
  ShClassificaoFiscalIPI.ChildName = "DMCadClassificacaoFiscalIPI";
  if (TDMClient* Cliente = DMClient()) ShClassificaoFiscalIPI.ParentConnection = &Cliente->SCGeralLoja;
  cdsCadNCM.RemoteServer = &ShClassificaoFiscalIPI;
  cdsCadNCM.ProviderName = "dspCadNCM";
  TKvClientDataSet& T = cdsTotalTributosPorEstado;
  T.RemoteServer = &ShClassificaoFiscalIPI;
  T.ProviderName = "dspTotalTributosPorEstado";
  T.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  T.AfterScroll = [this](TClientDataSet&) { MostraAtual(); };
  dsTotalTributosPorEstado.SetDataSet(&T);
  DbLCBEstado = &dynamic_cast<TKvDbLookupComboBox&>(*FindComponent("DbLCBEstado"));
  BtnPesquisa = &dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnPesquisa->SetCaption("Pesquisa");
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  BtnFecha = &dynamic_cast<TControl&>(*FindComponent("BtnCancela"));
  if (auto* Estado = dynamic_cast<TEdit*>(FindComponent("EdBEstado"))) Estado->SetText("Todos os Estados");
  PnlDados = Cria<TPanel>(*this, "PnlDados");
  {
    TDisposicao D(*PnlDados, 70, 4, 6);
    DBGTotalTributosPorEstado = CriaEm<TKvDbGrid>(*this, *PnlDados, "DBGTotalTributosPorEstado");
    DBGTotalTributosPorEstado->SetDataSource(&dsTotalTributosPorEstado);
    DBGTotalTributosPorEstado->SetHeight(380);
    TTelaGenerica::PoeColunas(*DBGTotalTributosPorEstado,
                              {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 2},
                               {.Campo = "CODIGO", .Titulo = "NCM", .Largura = 10},
                               {.Campo = "PERCFEDERALNACIONAL", .Titulo = "Fed.Nacional", .Largura = 8},
                               {.Campo = "PERCFEDERALIMPORTADO", .Titulo = "Fed.Importado", .Largura = 8},
                               {.Campo = "PERCESTADUAL", .Titulo = "Estadual", .Largura = 8},
                               {.Campo = "PERCMUNICIPAL", .Titulo = "Municipal", .Largura = 8},
                               {.Campo = "VIGENCIAINICIO", .Titulo = "Vigência Início", .Largura = 10},
                               {.Campo = "VIGENCIAFIM", .Titulo = "Vigência Fim", .Largura = 10},
                               {.Campo = "TIPO", .Titulo = "Tipo", .Largura = 4}});
    DBGTotalTributosPorEstado->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
    DBGTotalTributosPorEstado->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
    D.Campo("", *DBGTotalTributosPorEstado, 760);
    const auto Leitura = [this](const char* Nome) {
      auto* E = Cria<TEdit>(*this, Nome);
      E->SetReadOnly(true);
      E->SetTabStop(false);
      return E;
    };
    EdDescricao = Leitura("EdDescricao");
    D.Linha().Campo("Descrição", *EdDescricao, 690);
    EdFonte = Leitura("EdFonte");
    D.Linha().Campo("Fonte", *EdFonte, 300);
    EdChave = Leitura("EdChave");
    D.Campo("Chave", *EdChave, 120);
    EdVersao = Leitura("EdVersao");
    D.Campo("Versão", *EdVersao, 100);
    D.Linha();
    BtnMarcaDesmarca =
        Botao(*this, "BtnMarcaDesmarca", "[Espaço] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
    D.Campo("", *BtnMarcaDesmarca, 170);
    std::tie(BtnMarcaTodos, BtnDesmarcaTodos) = BotoesMarcaTodos(*this, D, "", [this](bool M) { MarcaTodos(M); });
    BtnAlteraDados = Botao(*this, "BtnAlteraDados", "[Enter] Altera Dados", [this](TComponent*) { AlteraDados(); });
    D.Campo("", *BtnAlteraDados, 140);
    BtnGravaTotais = Botao(*this, "BtnGravaTotais", "&Confirma", [this](TComponent*) { Confirma(); });
    D.Campo("", *BtnGravaTotais, 90);
    BtnCancelaTotais = Botao(*this, "BtnCancelaTotais", "C&ancela", [this](TComponent*) { Cancela(); });
    D.Campo("", *BtnCancelaTotais, 90);
    PnlDados->SetHeight(D.Altura());
  }
  TDisposicao L(PanelDados(), 0, 8, 6);
  L.AbaixoDoConteudo().Campo("", *PnlDados, 840);
  SetClientWidth(std::max(ClientWidth(), 856));
  SetClientHeight(ClientHeight() + PnlDados->Height() + 6);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnShow = [this](TComponent*) {
    cdsCadNCM.Close();
    cdsCadNCM.Abre();
    Escolhendo(true);
  };
}

TManPercTotalImpostosNCM::~TManPercTotalImpostosNCM() {
  cdsTotalTributosPorEstado.AfterScroll = nullptr;
  DBGTotalTributosPorEstado->SetDataSource(nullptr);
}

void TManPercTotalImpostosNCM::Escolhendo(bool Sim) {
  DbLCBEstado->SetEnabled(Sim);
  BtnPesquisa->SetEnabled(Sim);
  BtnFecha->SetEnabled(Sim);
  PnlDados->SetEnabled(!Sim);
  FocusControl(Sim ? static_cast<TWinControl*>(DbLCBEstado) : DBGTotalTributosPorEstado);
}

bool TManPercTotalImpostosNCM::Marcado() const {
  const TKvClientDataSet& T = cdsTotalTributosPorEstado;
  return T.Active() && !T.IsEmpty() && T.FieldByName("CalcMarcado").AsString() == "X";
}

void TManPercTotalImpostosNCM::MostraAtual() {
  const TKvClientDataSet& T = cdsTotalTributosPorEstado;
  const bool Tem = T.Active() && !T.IsEmpty();
  EdDescricao->SetText(Tem ? T.FieldByName("DESCRICAO").AsString() : "");
  EdFonte->SetText(Tem ? T.FieldByName("FONTE").AsString() : "");
  EdChave->SetText(Tem ? T.FieldByName("CHAVE").AsString() : "");
  EdVersao->SetText(Tem ? T.FieldByName("VERSAO").AsString() : "");
}

void TManPercTotalImpostosNCM::Pesquisa() {
  DbLCBEstado->AtualizaRegistro();
  TKvClientDataSet& T = cdsTotalTributosPorEstado;
  T.Close();
  T.FetchParams();
  T.Params.ParamByName("iPkEstado").Value = TValor::Inteiro32(DataSet().FieldByName("iPkEstado").AsInteger());
  T.Abre();
  for (const char* P : PercentuaisTotais) T.FieldByName(P).DisplayFormat = "#0.00";
  MostraAtual();
  Escolhendo(false);
}

void TManPercTotalImpostosNCM::MarcaDesmarca() {
  const TKvClientDataSet& T = cdsTotalTributosPorEstado;
  if (!PnlDados->Enabled() || !T.Active() || T.IsEmpty()) return;
  cdsTotalTributosPorEstado.MarcaLinha(!Marcado(), "CalcMarcado", "X", " ");
}

void TManPercTotalImpostosNCM::MarcaTodos(bool Marca) {
  TKvClientDataSet& T = cdsTotalTributosPorEstado;
  if (!PnlDados->Enabled() || !T.Active() || T.IsEmpty()) return;
  const int Linha = T.RecNo();
  T.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  T.SetRecNo(Linha);
}

void TManPercTotalImpostosNCM::AlteraDados() {
  if (!PnlDados->Enabled()) return;
  TDadosTotaisImpostos Dados;
  if (!AbreAlteraDadosTotaisImpostos(this, Dados) || !Marcado()) return;
  AplicaDadosMarcados(Dados);
}

void TManPercTotalImpostosNCM::AplicaDadosMarcados(const TDadosTotaisImpostos& Dados) {
  TKvClientDataSet& T = cdsTotalTributosPorEstado;
  T.DisableControls();
  for (T.First(); !T.Eof(); T.Next()) {
    if (!Marcado()) continue;
    T.Edit();
    TDadosTotaisImpostos D = Dados;
    for (int I = 0; I < 4; ++I) T.FieldByName(PercentuaisTotais[I]).SetAsBCD(*PercentualDados(D, I));
    PoeDataTotais(T.FieldByName("VIGENCIAINICIO"), Dados.VigenciaInicio);
    PoeDataTotais(T.FieldByName("VIGENCIAFIM"), Dados.VigenciaFim);
    T.FieldByName("CHAVE").SetAsString(Dados.Chave);
    T.FieldByName("VERSAO").SetAsString(Dados.Versao);
    T.FieldByName("FONTE").SetAsString(Dados.Fonte);
    T.Post();
    if (!cdsCadNCM.Locate("PK", {T.FieldByName("FK_NCM").Value()}, 0)) continue;
    cdsCadNCM.Edit();
    PoeDataTotais(cdsCadNCM.FieldByName("VIGENCIAINICIO"), Dados.VigenciaInicio);
    PoeDataTotais(cdsCadNCM.FieldByName("VIGENCIAFIM"), Dados.VigenciaFim);
    cdsCadNCM.FieldByName("CHAVE").SetAsString(Dados.Chave);
    cdsCadNCM.FieldByName("VERSAO").SetAsString(Dados.Versao);
    cdsCadNCM.FieldByName("FONTE").SetAsString(Dados.Fonte);
    cdsCadNCM.Post();
  }
  T.First();
  T.EnableControls();
  MostraAtual();
}

void TManPercTotalImpostosNCM::Confirma() {
  TKvClientDataSet& T = cdsTotalTributosPorEstado;
  if (!PnlDados->Enabled()) return;
  // The totals and their NCM rows in one transaction, so that a refusal leaves both as they were.
  if (!T.GravaComTransacao({&cdsCadNCM})) return;
  T.Close();
  T.Abre();
  Mensagem("Alterações gravadas", 2);
  T.Close();
  Escolhendo(true);
}

void TManPercTotalImpostosNCM::Cancela() {
  if (!PnlDados->Enabled()) return;
  cdsTotalTributosPorEstado.Close();
  cdsCadNCM.Close();
  cdsCadNCM.Abre();
  Escolhendo(true);
}

void TManPercTotalImpostosNCM::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Shift != 0) return;
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    if (PnlDados->Enabled())
      Cancela();
    else
      SetModalResult(mrCancel);
    return;
  }
  if (!PnlDados->Enabled() || ActiveControl() != DBGTotalTributosPorEstado) return;
  if (Key == Teclas::VK_SPACE) {
    Key = 0;
    MarcaDesmarca();
  } else if (Key == Teclas::VK_ADD) {
    Key = 0;
    MarcaTodos(true);
  } else if (Key == Teclas::VK_SUBTRACT) {
    Key = 0;
    MarcaTodos(false);
  } else if (Key == Teclas::VK_RETURN) {
    Key = 0;
    AlteraDados();
  }
}

extern const DefinicaoTela ManPercTotalImpostosNCM{
    .Classe = "TManPercTotalImpostosNCM",
    .Caption = "Manutenção de Total Impostos por NCM / Estado",
    .Rotina = "AbreManPercTotalImpostosNCM",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CampoTotais(CamposTela::Lookup("iPkEstado", "Estado", "Estados"), "DbLCBEstado")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TManPercTotalImpostosNCM(Dono); },
    .Abertura = AbreModal<TManPercTotalImpostosNCM>,
};
