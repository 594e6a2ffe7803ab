#include "forms/produtos/AlteracaoProdutosLote.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/DadosAlteracaoProdutosLote.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Ampulheta.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/produtos/ConsistenciaProduto.h"

KV_DEFINE_CLASSE(TAlteracaoProdutosLote, TForm, )

namespace {

constexpr const char* PictureTaxaLote = "999,99";

int ChaveLote(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsInteger(); }

}  // namespace

const std::vector<TCampoAlteracaoLote>& CamposAlteracaoLote() {
  static const std::vector<TCampoAlteracaoLote> Campos{
      {"FK_TIPOPRODUTO", "CODIGOTIPOPRODUTO", "TIPOPRODUTO", "CODIGO", "TipoProduto", "Tipo do Produto", "TipoProduto"},
      {"FK_UNIDADEESTOQUE", "CODIGOUNIDADE", "UNIDADEMEDIDA", "CODIGOUNIDADE", "UnidadeMedida", "Unidade Medida",
       "Unidade"},
      {"FK_MARCAS", "MARCA", "MARCAS", "DESCRICAO", "Marcas", "Marca", "Marca"},
      {"FK_CLASSIFICACAOFISCALIPI", "CODIGOCLASSFISIPI", "CLASSIFICACAOFISCALIPI", "CODIGO", "ClassificacoesFiscais",
       "Classificação Fiscal", "ClassFiscal"},
      {"ALIQUOTAII", nullptr, nullptr, nullptr, nullptr, "Aliquota II", "AliquotaII"},
      {"FK_ORIGEMMERCADORIA", "CODIGOORIGEMMERCADORIA", "ORIGEMMERCADORIA", "CODIGO", "OrigemMercadoria",
       "Origem da Mercadoria", "Origem"},
      {"FK_SITUACAOTRIBUTARIAICMS", "CODIGOSTICMS", "SITUACAOTRIBUTARIAICMS", "CODIGO", "SituacaoTributariaIcms",
       "Situação Tributária ICMS", "STIcms"},
      {"CEST", nullptr, nullptr, nullptr, "CESTCodigo", "CEST", "CEST"},
      {"FK_SITUACAOTRIBUTARIAIPI", "CODIGOSTIPI", "SITUACAOTRIBUTARIAIPI", "CODIGO", "SituacaoTributariaIpi",
       "Situação Tributária IPI", "STIpi"},
      {"FK_SITUACAOTRIBUTARIAPIS", "CODIGOSTPIS", "SITUACAOTRIBUTARIAPISCOFINS", "CODIGO",
       "SituacaoTributariaPisCofins", "Situação Tributária PIS", "STPis"},
      {"FK_SITUACAOTRIBUTARIACOFINS", "CODIGOSTCOFINS", "SITUACAOTRIBUTARIAPISCOFINS", "CODIGO",
       "SituacaoTributariaPisCofins", "Situação Tributária COFINS", "STCofins"},
      {"ALIQUOTAICMS", nullptr, nullptr, nullptr, nullptr, "Alíq.Interna ICMS", "AliquotaICMS"},
      {"REDUCAOICMS", nullptr, nullptr, nullptr, nullptr, "Redução ICMS", "ReducaoICMS"},
      {"MARGEMSUBSTRIBUTARIA", nullptr, nullptr, nullptr, nullptr, "IVA-S.Trib-ICMS", "IVA"},
      {"ALIQUOTAIPI", nullptr, nullptr, nullptr, nullptr, "Alíquota IPI", "AliquotaIPI"},
      {"ALIQUOTAPIS", nullptr, nullptr, nullptr, nullptr, "Aliquota PIS", "AliquotaPIS"},
      {"ALIQUOTACOFINS", nullptr, nullptr, nullptr, nullptr, "Alíquota COFINS", "AliquotaCOFINS"},
  };
  return Campos;
}

TAlteracaoProdutosLote::TAlteracaoProdutosLote(TComponent* AOwner) : TForm(AOwner) {
  SetName("AlteracaoProdutosLote");
  SetCaption("Alteração de Produtos em Lote");
  SetPosition(poScreenCenter);
  SetWindowState(wsMaximized);
  SetKeyPreview(true);
  ShCCadProdutos.ChildName = "DMCadProdutos";
  if (TDMClient* Cliente = DMClient()) ShCCadProdutos.ParentConnection = &Cliente->SCGeralLoja;
  cdsAlteracaoProdutosLote.RemoteServer = &ShCCadProdutos;
  cdsAlteracaoProdutosLote.ProviderName = "dspAlteracaoProdutosLote";
  cdsAlteracaoProdutosLote.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsAlteracaoProdutosLote.CriaCampo("MsgErro", TFieldType::ftString, TFieldKind::fkInternalCalc, 2000);
  cdsAlteracaoProdutosLote.AfterScroll = [this](TClientDataSet&) { AtualizaBotoes(); };
  dsAlteracaoProdutosLote.SetDataSet(&cdsAlteracaoProdutosLote);

  // A key chosen shows its code or text in the grid; a unit is also the
  // purchase and sale unit.
  TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  for (const TCampoAlteracaoLote& C : CamposAlteracaoLote()) {
    if (!C.Exibido) continue;
    FMudancas.push_back(std::make_unique<TMudancaCampo>(D, C.Campo, [&D, C] {
      const TField& Chave = D.FieldByName(C.Campo);
      D.FieldByName(C.Exibido)
          .SetValue(Chave.IsNull() ? TValor() : ValorCampoPorPk(C.Tabela, C.Coluna, Chave.AsInteger()));
      if (std::strcmp(C.Campo, "FK_UNIDADEESTOQUE") == 0)
        for (const char* Outra : {"FK_UNIDADECOMPRA", "FK_UNIDADESAIDA"}) D.FieldByName(Outra).SetValue(Chave.Value());
    }));
  }

  DBGAlteracaoProdutosLote = CriaEm<TKvDbGrid>(*this, *this, "DBGAlteracaoProdutosLote");
  DBGAlteracaoProdutosLote->SetDataSource(&dsAlteracaoProdutosLote);
  DBGAlteracaoProdutosLote->SetHeight(330);
  TTelaGenerica::PoeColunas(*DBGAlteracaoProdutosLote,
                            {{.Campo = "CalcMarcado", .Titulo = " X", .Largura = 2},
                             {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
                             {.Campo = "REFERENCIA", .Titulo = "Referência", .Largura = 10},
                             {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 30},
                             {.Campo = "CODIGOSTICMS", .Titulo = "ST.ICMS", .Largura = 5},
                             {.Campo = "ALIQUOTAICMS", .Titulo = "Alíq.ICMS", .Largura = 6},
                             {.Campo = "REDUCAOICMS", .Titulo = "Red.ICMS", .Largura = 6},
                             {.Campo = "MARGEMSUBSTRIBUTARIA", .Titulo = "IVA ICMS", .Largura = 6},
                             {.Campo = "CODIGOSTIPI", .Titulo = "ST.IPI", .Largura = 5},
                             {.Campo = "ALIQUOTAIPI", .Titulo = "Alíq.IPI", .Largura = 6},
                             {.Campo = "CODIGOSTPIS", .Titulo = "ST.PIS", .Largura = 5},
                             {.Campo = "ALIQUOTAPIS", .Titulo = "Alíq.PIS", .Largura = 6},
                             {.Campo = "CODIGOSTCOFINS", .Titulo = "ST.COFINS", .Largura = 6},
                             {.Campo = "ALIQUOTACOFINS", .Titulo = "Alíq.COFINS", .Largura = 7},
                             {.Campo = "CODIGOORIGEMMERCADORIA", .Titulo = "Orig.Merc.", .Largura = 6},
                             {.Campo = "ALIQUOTAII", .Titulo = "Alíq.Import", .Largura = 7},
                             {.Campo = "MARCA", .Titulo = "Marca", .Largura = 12},
                             {.Campo = "CODIGOCLASSFISIPI", .Titulo = "Class.Fiscal IPI", .Largura = 10},
                             {.Campo = "CEST", .Titulo = "CEST", .Largura = 9},
                             {.Campo = "CODIGOUNIDADE", .Titulo = "Unid.", .Largura = 4},
                             {.Campo = "CODIGOTIPOPRODUTO", .Titulo = "Tip.Prod.", .Largura = 5}});
  DBGAlteracaoProdutosLote->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  DBGAlteracaoProdutosLote->OnRiscaLinha = [this](TComponent*, bool& Risca) { Risca = Riscado(); };
  DBGAlteracaoProdutosLote->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  CriaControle();
  CriaDados();
  TDisposicao L(*this, 0, 4, 4);
  L.Campo("", *DBGAlteracaoProdutosLote, 1340);
  L.Linha().Campo("", *PControle, 1340);
  L.Linha().Campo("", *PDados, 1340);
  SetClientWidth(1348);
  SetClientHeight(L.Altura());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    if (FGravado || !cdsAlteracaoProdutosLote.Active() || cdsAlteracaoProdutosLote.IsEmpty()) return;
    PodeFechar = Mensagem("Confirma saída sem gravar ?", 3, bmNao) == mrYes;
  };
  EditandoUnico(false);
  SetActiveControl(DBGAlteracaoProdutosLote);
  FinalizaCarga();
}

TAlteracaoProdutosLote::~TAlteracaoProdutosLote() {
  FMudancas.clear();
  cdsAlteracaoProdutosLote.AfterScroll = nullptr;
  DBGAlteracaoProdutosLote->SetDataSource(nullptr);
  for (TComponent* C : Components())
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C))
      L->AtribuiDataSource(nullptr);
    else if (auto* E = dynamic_cast<TKvDbEditNum*>(C))
      E->AtribuiDataSource(nullptr);
}

void TAlteracaoProdutosLote::CriaControle() {
  PControle = Cria<TPanel>(*this, "PControle");
  TDisposicao D(*PControle, 0, 4, 6);
  BtnMarca = Botao(*this, "BtnMarca", "[Espaço] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Campo("", *BtnMarca, 170);
  std::tie(BtnMarcaTodos, BtnDesmarcaTodos) = BotoesMarcaTodos(*this, D, "", [this](bool M) { MarcaTodos(M); });
  BtnAlteraUnico =
      Botao(*this, "BtnAlteraUnico", "Altera Único Produto", [this](TComponent*) { AlteraUnico(); });
  D.Campo("", *BtnAlteraUnico, 150);
  BtnAlteraMarcados =
      Botao(*this, "BtnAlteraMarcados", "Altera os Marcados", [this](TComponent*) { AlteraMarcados(); });
  D.Campo("", *BtnAlteraMarcados, 150);
  BtnExibeMensagem =
      Botao(*this, "BtnExibeMensagem", "Exibir Mensagem de Erro", [this](TComponent*) { ExibeMensagemErro(); });
  D.Campo("", *BtnExibeMensagem, 170);
  BtnGrava = Botao(*this, "BtnGrava", "&Grava", [this](TComponent*) { Grava(); });
  D.Campo("", *BtnGrava, 90);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Campo("", *BtnCancela, 90);
  PControle->SetHeight(D.Altura());
}

void TAlteracaoProdutosLote::CriaDados() {
  PDados = Cria<TPanel>(*this, "PDados");
  TDisposicao D(*PDados, 150, 4, 6);
  int NaLinha = 0;
  for (const TCampoAlteracaoLote& C : CamposAlteracaoLote()) {
    if (!C.Lookup) continue;
    const std::string Nome = std::string("DBLC") + C.Nome;
    TKvDbLookupComboBox* L = CriaLookup(this, Nome, C.Lookup, dsAlteracaoProdutosLote, C.Campo);
    // The CEST is kept as its code.
    if (!C.Exibido) L->RelacionamentoObrigatorio = false;
    if (NaLinha++ % 3 == 0 && NaLinha > 1) D.Linha();
    D.Campo(C.Caption, *L, 110);
    // The code typed, its description beside it.
    L->KeyFieldAssociado = ProcuraLookup(C.Lookup).CampoDescricao;
    auto* Descricao = Cria<TEdit>(*this, std::string("Ed") + C.Nome);
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    D.Campo("", *Descricao, 170);
    L->AtribuiEditAssociado(Descricao);
  }
  // The rates in one row, each label as wide as its text.
  TDisposicao T(*PDados, 0, 4, 6);
  T.AbaixoDoConteudo();
  for (const TCampoAlteracaoLote& C : CamposAlteracaoLote()) {
    if (C.Lookup) continue;
    auto* E = Cria<TKvDbEditNum>(*this, std::string("DBE") + C.Nome);
    E->AtribuiPicture(PictureTaxaLote);
    E->AtribuiDataSource(&dsAlteracaoProdutosLote);
    E->AtribuiDataField(C.Campo);
    T.Campo(C.Caption, *E, 60);
  }
  BtnConfirmaDados = Botao(*this, "BtnConfirmaDados", "&Confirma", [this](TComponent*) { ConfirmaUnico(); });
  T.Linha().Campo("", *BtnConfirmaDados, 90);
  BtnCancelaDados = Botao(*this, "BtnCancelaDados", "Cancela", [this](TComponent*) { CancelaUnico(); });
  T.Campo("", *BtnCancelaDados, 90);
  PDados->SetHeight(T.Altura());
}

void TAlteracaoProdutosLote::Abre(const std::map<std::string, TValor>& Filtros) {
  TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  const TAmpulheta Ampulheta;
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Filtros) D.Params.ParamByName(Nome).Value = Valor;
  D.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  D.Abre();
  for (const char* Taxa : {"ALIQUOTAIPI", "ALIQUOTAICMS", "REDUCAOICMS", "MARGEMSUBSTRIBUTARIA", "ALIQUOTAPIS",
                           "ALIQUOTACOFINS", "ALIQUOTAII"})
    D.FieldByName(Taxa).DisplayFormat = "#,##0.00";
  AtualizaBotoes();
}

bool TAlteracaoProdutosLote::Marcado() const {
  const TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  return D.Active() && !D.IsEmpty() && D.FieldByName("CalcMarcado").AsString() == "X";
}

bool TAlteracaoProdutosLote::Riscado() const {
  const TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  return D.Active() && !D.IsEmpty() && !D.FieldByName("MsgErro").AsString().empty();
}

void TAlteracaoProdutosLote::AtualizaBotoes() { BtnExibeMensagem->SetEnabled(Riscado()); }

void TAlteracaoProdutosLote::MarcaDesmarca() {
  if (!PControle->Enabled()) return;
  cdsAlteracaoProdutosLote.MarcaLinha(!Marcado(), "CalcMarcado", "X", " ");
}

void TAlteracaoProdutosLote::MarcaTodos(bool Marca) {
  TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  if (!PControle->Enabled() || !D.Active() || D.IsEmpty()) return;
  const int Linha = D.RecNo();
  D.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  D.SetRecNo(Linha);
}

void TAlteracaoProdutosLote::EditandoUnico(bool Editando) {
  DBGAlteracaoProdutosLote->SetEnabled(!Editando);
  PControle->SetEnabled(!Editando);
  PDados->SetEnabled(Editando);
  if (Editando) {
    for (TControl* C : PDados->Controls())
      if (auto* J = dynamic_cast<TWinControl*>(C); J && J->TabStop()) {
        FocusControl(J);
        break;
      }
  } else {
    FocusControl(DBGAlteracaoProdutosLote);
  }
  AtualizaBotoes();
}

void TAlteracaoProdutosLote::AlteraUnico() {
  TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  if (!PControle->Enabled() || !D.Active() || D.IsEmpty()) return;
  D.Edit();
  EditandoUnico(true);
}

std::string TAlteracaoProdutosLote::Inconsistencias() const {
  const TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  const auto Taxa = [&D](const char* Campo) { return D.FieldByName(Campo).AsBCD(); };
  return ConsistenciaProduto::Inconsistencias({.SituacaoIcms = ChaveLote(D, "FK_SITUACAOTRIBUTARIAICMS"),
                                               .SituacaoIpi = ChaveLote(D, "FK_SITUACAOTRIBUTARIAIPI"),
                                               .SituacaoPis = ChaveLote(D, "FK_SITUACAOTRIBUTARIAPIS"),
                                               .SituacaoCofins = ChaveLote(D, "FK_SITUACAOTRIBUTARIACOFINS"),
                                               .Origem = ChaveLote(D, "FK_ORIGEMMERCADORIA"),
                                               .AliquotaIcms = Taxa("ALIQUOTAICMS"),
                                               .ReducaoIcms = Taxa("REDUCAOICMS"),
                                               .MargemSubstituicao = Taxa("MARGEMSUBSTRIBUTARIA"),
                                               .AliquotaIpi = Taxa("ALIQUOTAIPI"),
                                               .AliquotaPis = Taxa("ALIQUOTAPIS"),
                                               .AliquotaCofins = Taxa("ALIQUOTACOFINS"),
                                               .AliquotaII = Taxa("ALIQUOTAII")});
}

void TAlteracaoProdutosLote::ConfirmaUnico() {
  TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  if (!D.EmEdicao() || !ValidaCamposObrigatorios(*PDados)) return;
  for (TControl* C : PDados->Controls())
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) L->AtualizaRegistro();
  const std::string Motivos = Inconsistencias();
  if (!Motivos.empty()) {
    Mensagem("Erro:\n" + Motivos, 1);
    return;
  }
  D.FieldByName("MsgErro").SetAsString("");
  D.Post();
  EditandoUnico(false);
}

void TAlteracaoProdutosLote::CancelaUnico() {
  if (cdsAlteracaoProdutosLote.EmEdicao()) cdsAlteracaoProdutosLote.Cancel();
  EditandoUnico(false);
}

void TAlteracaoProdutosLote::AlteraMarcados() {
  if (!PControle->Enabled() || !cdsAlteracaoProdutosLote.Active()) return;
  TValoresAlteracaoLote Valores;
  if (!AbreDadosAlteracaoProdutosLote(this, Valores) || Valores.empty()) return;
  AplicaNosMarcados(Valores);
}

void TAlteracaoProdutosLote::AplicaNosMarcados(const TValoresAlteracaoLote& Valores) {
  TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  if (!D.Active() || D.IsEmpty()) return;
  const TAmpulheta Ampulheta;
  const int Linha = D.RecNo();
  std::vector<TValor> Marcados;
  for (D.First(); !D.Eof(); D.Next())
    if (Marcado()) Marcados.push_back(D.FieldByName("PK").Value());
  for (const TValor& Pk : Marcados) {
    if (!D.Locate("PK", {Pk}, 0)) continue;
    D.Edit();
    for (const auto& [Campo, Valor] : Valores) D.FieldByName(Campo).SetValue(Valor);
    const std::string Motivos = Inconsistencias();
    if (Motivos.empty()) {
      D.FieldByName("MsgErro").SetAsString("");
      D.Post();
      continue;
    }
    D.Cancel();
    D.Edit();
    D.FieldByName("MsgErro").SetAsString(Motivos);
    D.Post();
  }
  D.SetRecNo(Linha);
  AtualizaBotoes();
}

void TAlteracaoProdutosLote::ExibeMensagemErro() {
  if (!Riscado()) return;
  Mensagem("Motivos para não realização da última atualização:\n" +
               cdsAlteracaoProdutosLote.FieldByName("MsgErro").AsString(),
           2);
}

void TAlteracaoProdutosLote::Grava() {
  TKvClientDataSet& D = cdsAlteracaoProdutosLote;
  if (!PControle->Enabled() || !D.Active()) return;
  bool Gravou = false;
  {
    const TAmpulheta Ampulheta;
    Gravou = AplicaComTransacao(D);
  }
  // A refused save keeps the changes for another try.
  if (!Gravou) return;
  FGravado = true;
  SetModalResult(mrOk);
}

void TAlteracaoProdutosLote::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Shift != 0 || !PControle->Enabled() || ActiveControl() != DBGAlteracaoProdutosLote) {
    if (Key == Teclas::VK_ESCAPE && PDados->Enabled()) {
      Key = 0;
      CancelaUnico();
    }
    return;
  }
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
    AlteraUnico();
  }
}

void AbreAlteracaoProdutosLote(TComponent* Dono, const std::map<std::string, TValor>& Filtros) {
  std::unique_ptr<TAlteracaoProdutosLote> Form(new TAlteracaoProdutosLote(Dono));
  Form->Abre(Filtros);
  ExibeModal(*Form);
}
