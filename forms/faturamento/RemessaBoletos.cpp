// "Remessa de Boletos": an account and one of its portfolios, the boletos
// not yet sent and the instructions pending on sent ones listed, all marked;
// the marked ones written to a remittance file in the folder given, and its
// report printed. Below, the portfolio's boletos sent: the one chosen takes
// the instruction given (with its new due date or rebate) for the next
// remittance.
#include <cstdlib>
#include <filesystem>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CobrancaBoletos.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela RemessaBoletos;

namespace {

class TRemessaBoletos : public TTelaGenerica {
public:
  explicit TRemessaBoletos(TComponent* Dono) : TTelaGenerica(Dono, RemessaBoletos) {
    CriaLista();
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
      if (Shift == 0 && Key == ' ' && ActiveControl() == DBGBoletos) {
        MarcaDesmarca();
        Key = 0;
      }
    };
  }
  ~TRemessaBoletos() override {
    DBGBoletos->SetDataSource(nullptr);
    DBGEnviados->SetDataSource(nullptr);
  }

private:
  TClientDataSet& Boletos() { return FCobranca.cdsBoletosRemessa; }
  void CriaLista();
  void Pesquisa();
  void Relista();
  void MarcaDesmarca();
  void Gera();
  void RegistraInstrucao();

  TCobrancaBoletos FCobranca;
  TDataSource dsBoletos{&FCobranca.cdsBoletosRemessa}, dsEnviados{&FCobranca.cdsBoletosEnviados};
  TKvDbGrid *DBGBoletos = nullptr, *DBGEnviados = nullptr;
  TButton* BtnImprimeRemessa = nullptr;
};

void TRemessaBoletos::CriaLista() {
  TWinControl& Painel = PanelDados();
  TDisposicao Filtros(Painel, 110, 8);
  Filtros.AbaixoDoConteudo();
  Filtros.Campo("", *Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); }), 90);
  Painel.SetAlign(alTop);
  Painel.SetHeight(Filtros.Altura());
  auto* Lista = CriaEm<TPanel>(*this, *this, "PnBoletos");
  Lista->SetAlign(alClient);
  TDisposicao D(*Lista, 110, 8);
  DBGBoletos = new TKvDbGrid(this);
  DBGBoletos->SetName("DBGBoletos");
  DBGBoletos->SetHeight(220);
  DBGBoletos->SetDataSource(&dsBoletos);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"NOSSONUMERO", "Nosso Número"},
                                      {"NUMERODOCUMENTO", "Documento"},
                                      {"NOMECLIENTE", "Cliente"},
                                      {"VENCIMENTO", "Vencimento"},
                                      {"VALOR", "Valor"},
                                      {"TIPOINSTRUCAO", "Instrução"}})
    DBGBoletos->AdicionaColuna(Campo)->Title = Titulo;
  DBGBoletos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *DBGBoletos, 760);
  D.Linha();
  D.Campo("", *Botao(*this, "BtnMarcaDesmarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); }),
          180);
  D.Campo("", *Botao(*this, "BtnGeraRemessa", "&Gera Remessa", [this](TComponent*) { Gera(); }), 120);
  BtnImprimeRemessa =
      Botao(*this, "BtnImprimeRemessa", "&Imprime", [this](TComponent*) { FCobranca.ImprimeRemessa(this); });
  BtnImprimeRemessa->SetEnabled(false);
  D.Campo("", *BtnImprimeRemessa, 90);
  D.Linha();
  DBGEnviados = new TKvDbGrid(this);
  DBGEnviados->SetName("DBGEnviados");
  DBGEnviados->SetHeight(150);
  DBGEnviados->SetDataSource(&dsEnviados);
  for (const auto& [Campo, Titulo] : {std::pair{"NOSSONUMERO", "Nosso Número"},
                                      {"NUMERODOCUMENTO", "Documento"},
                                      {"NOMECLIENTE", "Cliente"},
                                      {"VENCIMENTO", "Vencimento"},
                                      {"VALOR", "Valor"}})
    DBGEnviados->AdicionaColuna(Campo)->Title = Titulo;
  D.Campo("", *DBGEnviados, 760);
  D.Linha();
  D.Campo("",
          *Botao(*this, "BtnRegistraInstrucao", "&Registra Instrução", [this](TComponent*) { RegistraInstrucao(); }),
          150);
  for (TControl* C : Lista->Controls()) C->FinalizaCarga();
  for (const char* Nome : {"BtnConfirma", "BtnCancela"})
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetVisible(false);
  dynamic_cast<TControl&>(*FindComponent("BtnSair")).OnClick = [this](TComponent*) { Close(); };
  SetClientWidth(std::max(ClientWidth(), 780));
  SetClientHeight(Painel.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

void TRemessaBoletos::Pesquisa() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  Relista();
  if (Boletos().IsEmpty()) Mensagem("Não existem boletos a enviar nesta carteira.", 2);
  FocusControl(Boletos().IsEmpty() && !FCobranca.cdsBoletosEnviados.IsEmpty() ? DBGEnviados : DBGBoletos);
}

void TRemessaBoletos::Relista() {
  if (DataSet().State() != TDataSetState::dsBrowse) DataSet().Post();
  FCobranca.AbreRemessa(DataSet().FieldByName("FK_CarteirasContaCorrente").AsInteger());
  FCobranca.AbreEnviados();
  if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
}

void TRemessaBoletos::MarcaDesmarca() {
  if (!Boletos().Active() || Boletos().IsEmpty()) return;
  FCobranca.cdsBoletosRemessa.MarcaLinha(Boletos().FieldByName("CalcMarcado").AsString() != "X", "CalcMarcado", "X",
                                         " ");
}

void TRemessaBoletos::Gera() {
  if (!Boletos().Active()) return;
  const std::string Pasta = DataSet().FieldByName("PastaRemessa").AsString();
  if (Pasta.empty() || !std::filesystem::is_directory(Pasta)) {
    Mensagem("Informe uma pasta existente para o arquivo de remessa.", 1);
    return;
  }
  const std::string Arquivo = FCobranca.GeraRemessa(Pasta);
  if (Arquivo.empty()) return;
  BtnImprimeRemessa->SetEnabled(true);
  Mensagem("Arquivo de remessa " + std::filesystem::path(Arquivo).filename().string() + " (sequência " +
               std::to_string(FCobranca.SequenciaRemessa()) + ") gerado.",
           2);
  Relista();
}

// The instruction chosen on the sent boleto of the lower list, then both lists again.
void TRemessaBoletos::RegistraInstrucao() {
  if (!FCobranca.cdsBoletosEnviados.Active()) return;
  if (DataSet().State() != TDataSetState::dsBrowse) DataSet().Post();
  const TField& Vencimento = DataSet().FieldByName("NovoVencimento");
  const bool Gravou = FCobranca.RegistraInstrucao(std::atoi(DataSet().FieldByName("TipoInstrucao").AsString().c_str()),
                                                  Vencimento.IsNull() ? 0 : Vencimento.AsDateTime(),
                                                  DataSet().FieldByName("ValorAbatimento").AsCurrency());
  if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
  if (!Gravou) return;
  const int Boleto = FCobranca.cdsBoletosEnviados.FieldByName("PK").AsInteger();
  Relista();
  FCobranca.cdsBoletosEnviados.Locate("PK", {TValor::Inteiro32(Boleto)}, {});
  Mensagem("Instrução registrada para a próxima remessa.", 2);
}

DefinicaoCampo Nomeado(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

DefinicaoCampo CarteiraDaRemessa() {
  DefinicaoCampo C = Nomeado(
      CamposTela::Lookup("FK_CarteirasContaCorrente", "Carteira", "CarteirasAtivasDaConta", true), "DbLCBCarteira");
  C.ParametrosLookup = {{.Parametro = "iPkContaCorrente", .Campo = "FK_ContaCorrente"}};
  return C;
}

void MostraCarteiraRemessa(TTelaGenerica& Tela) {
  dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent("DbLCBCarteira")).AtualizaExibicao();
}

}  // namespace

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela RemessaBoletos{
    .Classe = "TRemessaBoletos",
    .Caption = "Remessa de Boletos",
    .Rotina = "AbreRemessaBoletos",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {Nomeado(CamposTela::Lookup("FK_ContaCorrente", "Conta Corrente", "ContasCorrentesComCarteira", true),
                       "DbLCBContaCorrente"),
               CarteiraDaRemessa(),
               Nomeado(CamposTela::Obrigatorio(CamposTela::Texto("PastaRemessa", "Pasta do Arquivo", 200, false, 60)),
                       "EDPastaRemessa"),
               Nomeado(CamposTela::Opcoes("TipoInstrucao", "Instrução",
                                          {{"Pedido de baixa", "1"},
                                           {"Alteração de vencimento", "2"},
                                           {"Abatimento", "3"},
                                           {"Protesto", "4"}}),
                       "RGInstrucao"),
               Nomeado(CamposTela::Data("NovoVencimento", "Novo Vencimento"), "EDNovoVencimento"),
               Nomeado(CamposTela::Numero("ValorAbatimento", "Abatimento", "999.999,99", true), "EDAbatimento")},
    .Botoes = {{"BtnSair", "&Sair"}},
    .Eventos = {{"DbLCBContaCorrente", "OnExit", MostraCarteiraRemessa}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TRemessaBoletos(Dono); },
};
#pragma GCC diagnostic pop
