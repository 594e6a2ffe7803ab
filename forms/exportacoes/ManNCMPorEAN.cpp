#include "forms/exportacoes/ManNCMPorEAN.h"

#include <tuple>
#include <vector>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/exportacoes/NCMPorEAN.h"

KV_DEFINE_CLASSE(TManNCMPorEAN, TForm, )

TManNCMPorEAN::TManNCMPorEAN(TComponent* AOwner) : TForm(AOwner) {
  SetName("ManNCMPorEAN");
  SetCaption("Alteração de Produtos em Lote");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  ShCCadProdutos.ChildName = "DMCadProdutos";
  if (TDMClient* Cliente = DMClient()) {
    ShCCadProdutos.ParentConnection = &Cliente->SCGeralLoja;
    cdsNCMPorEAN13.RemoteServer = &Cliente->ShCLib;
  }
  cdsNCMPorEAN13.ProviderName = "dspTabelasNCMPorEAN13";
  TKvClientDataSet& D = cdsAlteraNCMPorEAN;
  D.RemoteServer = &ShCCadProdutos;
  D.ProviderName = "dspAlteraNCMProduto";
  D.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  D.CriaCampo("CalcNCMEAN", TFieldType::ftString, TFieldKind::fkInternalCalc, 10);
  dsAlteraNCMPorEAN.SetDataSet(&D);
  cdsClassificacaoFiscal.RemoteServer = &ShCCadProdutos;
  cdsClassificacaoFiscal.ProviderName = "dspCadClassificacaoFiscalIPI";

  DBGProdutos = CriaEm<TKvDbGrid>(*this, *this, "DBGProdutos");
  DBGProdutos->SetDataSource(&dsAlteraNCMPorEAN);
  DBGProdutos->SetHeight(520);
  TTelaGenerica::PoeColunas(*DBGProdutos, {{.Campo = "CalcMarcado", .Titulo = " X", .Largura = 2},
                                           {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
                                           {.Campo = "CODIGOBARRA", .Titulo = "Código Barra", .Largura = 14},
                                           {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 50},
                                           {.Campo = "CODIGOCLASSFISIPI", .Titulo = "NCM Produto", .Largura = 10},
                                           {.Campo = "CalcNCMEAN", .Titulo = "NCM EAN", .Largura = 10}});
  DBGProdutos->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  DBGProdutos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };

  PEdicao = Cria<TPanel>(*this, "PEdicao");
  TDisposicao E(*PEdicao, 40, 4, 6);
  DbLCBClassFiscal = Cria<TKvDbLookupComboBox>(*this, "DbLCBClassFiscal");
  DbLCBClassFiscal->AtribuiCDSExplicito(&cdsClassificacaoFiscal);
  DbLCBClassFiscal->AtribuiKeyField("PK");
  DbLCBClassFiscal->AtribuiKeyFieldDisplay("CODIGO");
  DbLCBClassFiscal->KeyFieldAssociado = "DESCRICAO";
  DbLCBClassFiscal->ListField = "CODIGO;DESCRICAO;";
  DbLCBClassFiscal->ListFieldDisplay = "Código;Descrição;";
  DbLCBClassFiscal->AtribuiBotaoAdicional(false);
  DbLCBClassFiscal->AtribuiDataSource(&dsAlteraNCMPorEAN);
  DbLCBClassFiscal->AtribuiDataField("FK_CLASSIFICACAOFISCALIPI");
  E.Campo("NCM", *DbLCBClassFiscal, 110);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  E.Campo("", *BtnConfirma, 90);
  BtnCancelaEdicao = Botao(*this, "BtnCancelaEdicao", "Cancela", [this](TComponent*) { CancelaEdicao(); });
  E.Campo("", *BtnCancelaEdicao, 90);
  PEdicao->SetHeight(E.Altura());

  PControle = Cria<TPanel>(*this, "PControle");
  TDisposicao C(*PControle, 0, 4, 6);
  BtnMarca = Botao(*this, "BtnMarca", "[Espaço] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  C.Campo("", *BtnMarca, 170);
  std::tie(BtnMarcaTodos, BtnDesmarcaTodos) = BotoesMarcaTodos(*this, C, "", [this](bool M) { MarcaTodos(M); });
  BtnAltera = Botao(*this, "BtnAltera", "[Enter] Altera", [this](TComponent*) { Altera(); });
  C.Campo("", *BtnAltera, 110);
  BtnGrava = Botao(*this, "BtnGrava", "&Grava", [this](TComponent*) { Grava(); });
  C.Campo("", *BtnGrava, 80);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  C.Campo("", *BtnCancela, 80);
  PControle->SetHeight(C.Altura());

  TDisposicao L(*this, 0, 4, 4);
  L.Campo("", *DBGProdutos, 1000);
  L.Linha().Campo("", *PEdicao, 1000);
  L.Linha().Campo("", *PControle, 1000);
  SetClientWidth(1008);
  SetClientHeight(L.Altura());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnShow = [this](TComponent*) {
    ExecutaAguardandoMetodo(this, "Analisando os dados.", [this] { CarregaDados(); });
  };
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    if (FGravado || !cdsAlteraNCMPorEAN.Active() || cdsAlteraNCMPorEAN.IsEmpty()) return;
    PodeFechar = Mensagem("Confirma saída sem gravar ?", 3, bmNao) == mrYes;
  };
  // The NCM chosen while editing gives the row its code.
  FMudancaNCM = std::make_unique<TMudancaCampo>(D, "FK_CLASSIFICACAOFISCALIPI", [this] {
    TKvClientDataSet& P = cdsAlteraNCMPorEAN;
    if (!PEdicao->Enabled() || !P.EmEdicao()) return;
    const TField& Chave = P.FieldByName("FK_CLASSIFICACAOFISCALIPI");
    std::string Codigo;
    if (!Chave.IsNull() && cdsClassificacaoFiscal.Locate("PK", {TValor::Inteiro32(Chave.AsInteger())}, 0))
      Codigo = cdsClassificacaoFiscal.FieldByName("CODIGO").AsString();
    if (P.FieldByName("CODIGOCLASSFISIPI").AsString() != Codigo) P.FieldByName("CODIGOCLASSFISIPI").SetAsString(Codigo);
  });
  Editando(false);
}

TManNCMPorEAN::~TManNCMPorEAN() {
  FMudancaNCM.reset();
  DBGProdutos->SetDataSource(nullptr);
  DbLCBClassFiscal->AtribuiDataSource(nullptr);
  DbLCBClassFiscal->AtribuiCDSExplicito(nullptr);
}

void TManNCMPorEAN::Abre(const std::map<std::string, TValor>& Filtros) {
  TKvClientDataSet& D = cdsAlteraNCMPorEAN;
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Filtros) D.Params.ParamByName(Nome).Value = Valor;
  D.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
}

void TManNCMPorEAN::CarregaDados() {
  cdsClassificacaoFiscal.Reabre();
  cdsAlteraNCMPorEAN.Reabre();
  cdsNCMPorEAN13.Reabre();
  AplicaNCMPorEAN();
  Editando(false);
}

void TManNCMPorEAN::AplicaNCMPorEAN() {
  std::map<std::string, std::string> Tabela;
  for (cdsNCMPorEAN13.First(); !cdsNCMPorEAN13.Eof(); cdsNCMPorEAN13.Next())
    Tabela.emplace(Utf8::Apara(cdsNCMPorEAN13.FieldByName("CODIGOBARRA").AsString()),
                   cdsNCMPorEAN13.FieldByName("NCM").AsString());
  TKvClientDataSet& R = cdsClassificacaoFiscal;
  std::vector<TRegistroNCM> Registros;
  for (R.First(); !R.Eof(); R.Next())
    Registros.push_back({R.FieldByName("PK").AsInteger(), R.FieldByName("CODIGO").AsString()});
  const size_t Cadastrados = Registros.size();
  TKvClientDataSet& D = cdsAlteraNCMPorEAN;
  D.DisableControls();
  std::vector<TProdutoNCMEAN> Produtos;
  for (D.First(); !D.Eof(); D.Next())
    Produtos.push_back({D.FieldByName("PK").AsInteger(), D.FieldByName("CODIGOBARRA").AsLargeInt(),
                        D.FieldByName("FK_CLASSIFICACAOFISCALIPI").AsInteger(),
                        D.FieldByName("CODIGOCLASSFISIPI").AsString()});
  ::AplicaNCMPorEAN(Produtos, Tabela, Registros, [] { return LeGenerator("G_ClassificacaoFiscalIpi"); });
  for (size_t I = Cadastrados; I < Registros.size(); ++I) {
    R.Append();
    R.FieldByName("PK").SetAsInteger(Registros[I].Pk);
    R.FieldByName("CODIGO").SetAsString(Registros[I].Codigo);
    R.FieldByName("DESCRICAO").SetAsString(Registros[I].Codigo);
    for (const char* Chave : {"FK_ORIGEMMERCADORIA", "FK_SITUACAOTRIBUTARIAICMS", "FK_SITUACAOTRIBUTARIAIPI",
                              "FK_SITUACAOTRIBUTARIAPIS", "FK_SITUACAOTRIBUTARIACOFINS"})
      R.FieldByName(Chave).SetAsInteger(1);
    R.Post();
  }
  size_t I = 0;
  for (D.First(); !D.Eof() && I < Produtos.size(); D.Next(), ++I) {
    const TProdutoNCMEAN& P = Produtos[I];
    D.Edit();
    D.FieldByName("CalcMarcado").SetAsString(P.Marcado ? "X" : " ");
    if (!P.NCMEAN.empty()) {
      if (D.FieldByName("FK_CLASSIFICACAOFISCALIPI").AsInteger() != P.PkNCM) {
        D.FieldByName("FK_CLASSIFICACAOFISCALIPI").SetAsInteger(P.PkNCM);
        D.FieldByName("CODIGOCLASSFISIPI").SetAsString(P.CodigoNCM);
      }
      D.FieldByName("CalcNCMEAN").SetAsString(P.NCMEAN);
    }
    D.Post();
  }
  D.First();
  D.EnableControls();
}

bool TManNCMPorEAN::Marcado() const {
  const TKvClientDataSet& D = cdsAlteraNCMPorEAN;
  return D.Active() && !D.IsEmpty() && D.FieldByName("CalcMarcado").AsString() == "X";
}

void TManNCMPorEAN::Editando(bool Sim) {
  DBGProdutos->SetEnabled(!Sim);
  PControle->SetEnabled(!Sim);
  PEdicao->SetEnabled(Sim);
  BtnConfirma->SetVisible(Sim);
  BtnCancelaEdicao->SetVisible(Sim);
  FocusControl(Sim ? static_cast<TWinControl*>(DbLCBClassFiscal) : DBGProdutos);
}

void TManNCMPorEAN::MarcaDesmarca() {
  if (!PControle->Enabled() || !cdsAlteraNCMPorEAN.Active() || cdsAlteraNCMPorEAN.IsEmpty()) return;
  cdsAlteraNCMPorEAN.MarcaLinha(!Marcado(), "CalcMarcado", "X", " ");
}

void TManNCMPorEAN::MarcaTodos(bool Marca) {
  TKvClientDataSet& D = cdsAlteraNCMPorEAN;
  if (!PControle->Enabled() || !D.Active() || D.IsEmpty()) return;
  D.MarcaTodas(Marca, "CalcMarcado", "X", " ");
}

void TManNCMPorEAN::Altera() {
  TKvClientDataSet& D = cdsAlteraNCMPorEAN;
  if (!PControle->Enabled() || !D.Active() || D.IsEmpty()) return;
  D.Edit();
  Editando(true);
}

void TManNCMPorEAN::Confirma() {
  TKvClientDataSet& D = cdsAlteraNCMPorEAN;
  if (!D.EmEdicao() || !ValidaCamposObrigatorios(*PEdicao)) return;
  DbLCBClassFiscal->AtualizaRegistro();
  D.Post();
  Editando(false);
}

void TManNCMPorEAN::CancelaEdicao() {
  if (cdsAlteraNCMPorEAN.EmEdicao()) cdsAlteraNCMPorEAN.Cancel();
  Editando(false);
}

void TManNCMPorEAN::Grava() {
  if (!PControle->Enabled() || !cdsAlteraNCMPorEAN.Active()) return;
  if (!cdsClassificacaoFiscal.GravaComTransacao({&cdsAlteraNCMPorEAN})) return;
  FGravado = true;
  SetModalResult(mrOk);
}

void TManNCMPorEAN::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_ESCAPE && Shift == 0) {
    Key = 0;
    if (PEdicao->Enabled())
      CancelaEdicao();
    else
      SetModalResult(mrCancel);
    return;
  }
  if (Shift != 0 || !PControle->Enabled()) return;
  if (Key == Teclas::VK_SPACE && ActiveControl() != BtnMarca) {
    Key = 0;
    MarcaDesmarca();
  } else if (Key == Teclas::VK_RETURN && ActiveControl() == DBGProdutos) {
    Key = 0;
    Altera();
  } else if (Key == Teclas::VK_ADD) {
    Key = 0;
    MarcaTodos(true);
  } else if (Key == Teclas::VK_SUBTRACT) {
    Key = 0;
    MarcaTodos(false);
  }
}

void AbreManNCMPorEAN(TComponent* Dono, const std::map<std::string, TValor>& Filtros) {
  std::unique_ptr<TManNCMPorEAN> Form(new TManNCMPorEAN(Dono));
  Form->Abre(Filtros);
  ExibeModal(*Form);
}
