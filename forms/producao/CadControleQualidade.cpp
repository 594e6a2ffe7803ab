#include "forms/producao/CadControleQualidade.h"

#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/producao/Altera2Valores.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela CadControleQualidade;

namespace {

TCadControleQualidade& Qualidade(TTelaGenerica& Tela) { return dynamic_cast<TCadControleQualidade&>(Tela); }

}  // namespace

TCadControleQualidade::TCadControleQualidade(TComponent* Dono) : TTelaGenerica(Dono, CadControleQualidade) {
  FRegistro.RemoteServer = FMedidasProduto.RemoteServer = &Modulo();
  FRegistro.ProviderName = "dspControleQualidade";
  FMedidasProduto.ProviderName = "dspMedidasProduto";
  FRegistro.AfterOpen = [this](TClientDataSet& D) {
    FMedidas.SetDataSetField(&D.FieldByName("QMedidasQualidade"));
  };
  FMedidas.CriaCampo("CalcMinimo", TFieldType::ftFloat, TFieldKind::fkInternalCalc, 0);
  FMedidas.CriaCampo("CalcMaximo", TFieldType::ftFloat, TFieldKind::fkInternalCalc, 0);
  PanelDados().SetAlign(alTop);
  FPanelRegistro = CriaEm<TPanel>(*this, *this, "PanelRegistro");
  FPanelRegistro->SetAlign(alClient);
  FPanelRegistro->SetEnabled(false);
  TDisposicao D(*FPanelRegistro, 90);
  auto* Data = Cria<TKvDbEditDate>(*this, "DBEDDataQualidade");
  Data->SetAnoQuatroCasa(true);
  Data->AtribuiDataSource(&FFonteRegistro);
  Data->AtribuiDataField("DATA");
  Data->Kovra()->SetObrigatorio(true);
  D.Campo("Data", *Data, 90);
  D.Linha();
  D.Campo("Funcionário", *CriaLookup(this, "DBLCFK_Funcionarios", "Funcionarios", FFonteRegistro, "FK_FUNCIONARIOS"),
          70);
  D.Linha();
  D.Campo("Status",
          *CriaLookup(this, "DBLCFK_StatusControleQualidade", "StatusControleQualidade", FFonteRegistro,
                      "FK_STATUSCONTROLEQUALIDADE"),
          70);
  D.Linha();
  auto* Observacao = Cria<TKvDbMemo>(*this, "DBMMObservacao");
  Observacao->AtribuiDataSource(&FFonteRegistro);
  Observacao->AtribuiDataField("OBSERVACAO");
  Observacao->SetHeight(48);
  D.Campo("Observação", *Observacao, 480);
  D.Linha();
  FGrid = new TKvDbGrid(this);
  FGrid->SetName("DBGMedidas");
  FGrid->SetHeight(180);
  FGrid->SetDataSource(&FFonteMedidas);
  for (const auto& [Campo, Titulo] : {std::pair{"DESCRICAOMEDIDA", "Medida"},
                                      {"MEDIDOEM", "Medido Em"},
                                      {"MINIMOENCONTRADO", "Mínimo Encontrado"},
                                      {"MAXIMOENCONTRADO", "Máximo Encontrado"}})
    FGrid->AdicionaColuna(Campo)->Title = Titulo;
  FGrid->OnDblClick = [this](TComponent*) { Altera(); };
  D.Campo("", *FGrid, 580);
  SetClientHeight(PanelDados().Height() + D.Altura() + 48);
  SetClientWidth(std::max(ClientWidth(), 700));
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnCancela")))
    B->OnClick = [this](TComponent*) { Cancela(); };
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnConfirma")))
    B->OnClick = [this](TComponent*) { Confirma(); };
  HabilitaSelecao(true);
}

TCadControleQualidade::~TCadControleQualidade() { FGrid->SetDataSource(nullptr); }

void TCadControleQualidade::HabilitaSelecao(bool Habilita) {
  if (auto* C = ControleDoCampo("FK_OrdemProducao")) C->SetEnabled(Habilita);
  FPanelRegistro->SetEnabled(!Habilita);
  for (const auto& [Nome, Liga] : {std::pair{"BtnPesquisa", Habilita}, {"BtnAltera", !Habilita},
                                   {"BtnConfirma", !Habilita}})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(Liga);
}

void TCadControleQualidade::Seleciona(int Ordem) {
  TKvClientDataSet& S = DataSet();
  if (!S.EmEdicao()) S.Edit();
  if (Ordem == 0) return;
  FDaOrdem = true;
  S.FieldByName("FK_OrdemProducao").SetAsInteger(Ordem);
  Pesquisa();
}

void TCadControleQualidade::Pesquisa() {
  if (Aberto() || !ValidaCamposObrigatorios(PanelDados())) return;
  const int Ordem = DataSet().FieldByName("FK_OrdemProducao").AsInteger();
  FRegistro.Close();
  FRegistro.FetchParams();
  FRegistro.Params.ParamByName("Pk").Value = TValor::Inteiro32(Ordem);
  FRegistro.Abre();
  if (FRegistro.IsEmpty()) {
    FRegistro.Append();
    FRegistro.FieldByName("PK").SetAsInteger(LeGenerator("G_ControleQualidade"));
    FRegistro.FieldByName("FK_ORDEMPRODUCAO").SetAsInteger(Ordem);
    FRegistro.FieldByName("FK_STATUSCONTROLEQUALIDADE").SetAsInteger(1);
    FRegistro.FieldByName("DATA").SetAsDateTime(Date());
  } else {
    FRegistro.Edit();
  }
  const TValor Grade = ValorCampoPorPk("ORDEMPRODUCAO", "FK_GRADEPRODUTO", Ordem);
  const TValor Produto = Grade.EhNulo() ? TValor()
                                        : ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS",
                                                          static_cast<int>(Grade.ComoInteiro()));
  FMedidasProduto.Close();
  FMedidasProduto.FetchParams();
  FMedidasProduto.Params.ParamByName("Pk").Value =
      TValor::Inteiro32(Produto.EhNulo() ? 0 : static_cast<int>(Produto.ComoInteiro()));
  FMedidasProduto.Abre();
  for (FMedidasProduto.First(); !FMedidasProduto.Eof(); FMedidasProduto.Next()) {
    const TValor Medida = FMedidasProduto.FieldByName("FK_MEDIDAS").Value();
    if (FMedidas.Locate("FK_MEDIDAS", {Medida}, {}))
      FMedidas.Edit();
    else {
      FMedidas.Append();
      FMedidas.FieldByName("FK_CONTROLEQUALIDADE").SetAsInteger(FRegistro.Pk());
      FMedidas.FieldByName("FK_MEDIDAS").SetValue(Medida);
    }
    FMedidas.FieldByName("CalcMinimo").SetValue(FMedidasProduto.FieldByName("MINIMO").Value());
    FMedidas.FieldByName("CalcMaximo").SetValue(FMedidasProduto.FieldByName("MAXIMO").Value());
    for (const char* Campo : {"DESCRICAOMEDIDA", "MEDIDOEM"})
      FMedidas.FieldByName(Campo).SetValue(FMedidasProduto.FieldByName(Campo).Value());
    FMedidas.Post();
  }
  FMedidasProduto.Close();
  FMedidas.First();
  HabilitaSelecao(false);
  if (auto* C = dynamic_cast<TWinControl*>(FindComponent("DBEDDataQualidade"))) C->SetFocus();
}

void TCadControleQualidade::Altera() {
  if (!Aberto() || FMedidas.IsEmpty() || FMedidas.FieldByName("FK_MEDIDAS").IsNull()) return;
  long double Minimo = FMedidas.FieldByName("MINIMOENCONTRADO").AsFloat();
  long double Maximo = FMedidas.FieldByName("MAXIMOENCONTRADO").AsFloat();
  if (!AbreAltera2Valores(this, Minimo, Maximo, 3, "Valores Encontrados", "Mínimo", "Máximo", 0, 0)) return;
  FMedidas.Edit();
  FMedidas.FieldByName("MINIMOENCONTRADO").SetAsBCD(TDecimal::DeReal(Minimo, 3));
  FMedidas.FieldByName("MAXIMOENCONTRADO").SetAsBCD(TDecimal::DeReal(Maximo, 3));
  FMedidas.Post();
}

void TCadControleQualidade::Confirma() {
  if (!Aberto() || !ValidaCamposObrigatorios(*FPanelRegistro)) return;
  const bool Novo = FRegistro.State() == TDataSetState::dsInsert;
  if (!VerificaDireito(Name(), Novo ? TipoDireito::Inclui : TipoDireito::Altera)) return;
  if (FRegistro.EmEdicao()) FRegistro.Post();
  bool Gravou = false;
  try {
    Gravou = FRegistro.GravaComTransacao();
    if (!Gravou) Mensagem(MensagemGravacaoRecusada(FRegistro), 1);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  if (!Gravou) return FRegistro.Edit();
  if (FDaOrdem) return Close();
  Reinicia();
}

void TCadControleQualidade::Cancela() {
  if (!Aberto()) return Close();
  if (Mensagem("Deseja cancelar Operação ?", 3, bmNao) != mrYes) return;
  Reinicia();
}

void TCadControleQualidade::Reinicia() {
  FRegistro.Close();
  HabilitaSelecao(true);
  if (auto* C = ControleDoCampo("FK_OrdemProducao")) C->SetFocus();
}

extern const DefinicaoTela CadControleQualidade{
    .Classe = "TCadControleQualidade",
    .Caption = "Controle de Qualidade",
    .Rotina = "AbreCadControleQualidade",
    .Argumentos = "ordem",
    .Modulo = "DMCadControleQualidade",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CamposTela::Lookup("FK_OrdemProducao", "Ordem de Produção", "OrdensProducao", true)},
    .Botoes = {{"BtnPesquisa", "&Pesquisa"}, {"BtnAltera", "Altera"}},
    .Eventos = {{"BtnPesquisa", "OnClick", [](TTelaGenerica& T) { Qualidade(T).Pesquisa(); }},
                {"BtnAltera", "OnClick", [](TTelaGenerica& T) { Qualidade(T).Altera(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadControleQualidade(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          std::unique_ptr<TCadControleQualidade> Tela(new TCadControleQualidade(Dono));
          if (!Tela->Abre(0)) return 0;
          Tela->Seleciona(Valores.empty() ? 0 : Valores[0]);
          ExibeModal(*Tela);
          return 0;
        },
};
