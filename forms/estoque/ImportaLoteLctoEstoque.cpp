/*
 * Turns a counted-stock text file into one batch of stock postings. The confirm button runs
 * Importa, which reads the bytes, has the lines parsed with products and units from the server,
 * and compares each accepted line with its variant's balance. The differences go to Grava, which
 * saves the batch header and the items in one transaction. A single refused line stops the whole
 * batch, and the refusals are listed in a second form. The product and balance caches serve one
 * import and are cleared at the start of the next.
 */
#include "forms/estoque/ImportaLoteLctoEstoque.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "platform/base/Texto.h"
#include "platform/data/DataSource.h"
#include "platform/data/Delta.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/Protocolo.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
#include "regras/estoque/ImportacaoLoteEstoque.h"

// Declared ahead because the constructor hands the table to the base class, while the table,
// defined at the end, refers back to this class. The extern is needed as a const at namespace
// scope would otherwise be local to its definition.
extern const DefinicaoTela ImportaLoteLctoEstoque;

namespace {

namespace CT = CamposTela;
namespace IE = ImportacaoEstoque;

// The items of one delta.
constexpr size_t ItensPorBloco = 2000;

// A difference to post: the line's variant, unit and value, and the movement.
struct TItemImportado {
  IE::TLinhaValida Linha;
  // Carries the quantity to post and its direction; Grava turns the direction into one of the two
  // chosen operations.
  IE::TMovimentoContagem Movimento;
};

// The parameters screen of the import, with the datasets and caches it works on. FImportou tells
// the confirm handler that the file was read, and FGravou keeps the answer of the save for whoever
// opened the dialog.
class TImportaLoteLctoEstoque : public TTelaGenerica {
public:
  explicit TImportaLoteLctoEstoque(TComponent* Dono) : TTelaGenerica(Dono, ImportaLoteLctoEstoque) {
    for (auto [D, Provedor] :
         {std::pair{&cdsLoteLctoEstoque, "dspLoteLctoEstoque"}, std::pair{&cdsUnidadeMedida, "dspUnidadeMedida"},
          std::pair{&cdsProduto, "dspProdutos"}}) {
      D->RemoteServer = &Modulo();
      D->ProviderName = Provedor;
    }
    // The balances come from the DMProcedures module and not from the screen's own, so they need a
    // shared connection of their own on the client's. With no client module it is left without a
    // parent.
    if (TDMClient* Cliente = DMClient()) ShcProcedures.ParentConnection = &Cliente->SCGeralLoja;
    ShcProcedures.ChildName = "DMProcedures";
    cdsSaldoEstoqueProduto.RemoteServer = &ShcProcedures;
    cdsSaldoEstoqueProduto.ProviderName = "dspSaldoEstoqueProduto";
    // A local table of one text column, created at each import. Its 100 characters match the width
    // the error grid gives to the column.
    cdsErros.FieldDefs = {{.Name = "CalcErro", .DataType = TFieldType::ftString, .Size = 100}};
    CriaBotaoArquivo();
    // The import closes the dialog once it has run, listing the errors first.
    TControl& Confirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
    // The handler already on the button is copied before OnClick is replaced, and still does the
    // work. FImportou is cleared ahead of it, so a click that never gets the file read leaves the
    // dialog open for another try.
    auto Executa = Confirma.OnClick;
    Confirma.OnClick = [this, Executa](TComponent* Botao) {
      FImportou = false;
      Executa(Botao);
      if (!FImportou) return;
      // The list is modal and reads this dialog's dataset, so it has to be shown before the dialog
      // closes.
      if (!cdsErros.IsEmpty()) AbreErroImpLoteLctoEstoque(this, cdsErros);
      Close();
    };
  }

  void EscolheArquivo();
  void Importa();
  bool Gravou() const { return FGravou; }

private:
  void CriaBotaoArquivo();
  int Chave(const char* Campo) { return ChaveParametro(*this, Campo); }
  // The provider's parameters read once, the company's keys given.
  void Parametros(TKvClientDataSet& D) {
    if (D.Params.Count() == 0) D.FetchParams();
    D.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    // Not every provider has a group parameter, so it is looked up with FindParam and skipped when
    // there is none.
    if (TParam* Grupo = D.Params.FindParam("FK_GrupoEmpresas"))
      Grupo->Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  }
  IE::TUnidades LeUnidades();
  std::optional<int> Produto(char Tipo, const std::string& Codigo);
  TDecimal Saldo(int Grade);
  void Grava(const std::vector<TItemImportado>& Itens);

  TKvClientDataSet cdsLoteLctoEstoque, cdsUnidadeMedida, cdsProduto, cdsSaldoEstoqueProduto, cdsErros;
  TKvSharedConnection ShcProcedures;
  // Keyed by code type and code. A code looked up without success stays as an empty optional, so
  // it is not asked for again.
  std::map<std::pair<char, std::string>, std::optional<int>> FProdutos;
  std::map<int, TDecimal> FSaldos;
  bool FImportou = false, FGravou = false;
};

// Needs the base class to have built the file name box already. With the box at 100 and 300 wide,
// the button starts at 404 and ends at 430, so the panel becomes at least 438 wide and the form at
// least as wide as the panel.
void TImportaLoteLctoEstoque::CriaBotaoArquivo() {
  TWinControl& Arquivo = *ControleDoCampo("NomeArquivo");
  TButton* Escolhe = Botao(*this, "BtnArquivo", "...", [this](TComponent*) { EscolheArquivo(); });
  Escolhe->SetParent(&PanelDados());
  Escolhe->SetBounds(Arquivo.Left() + Arquivo.Width() + 4, Arquivo.Top(), 26, Arquivo.Height());
  // Reached from the keyboard by Ctrl+Enter in the file name.
  Escolhe->SetTabStop(false);
  Escolhe->SetHint("Escolhe o arquivo (Ctrl+Enter)");
  Escolhe->SetShowHint(true);
  PanelDados().SetWidth(std::max(PanelDados().Width(), Escolhe->Left() + Escolhe->Width() + 8));
  SetClientWidth(std::max(ClientWidth(), PanelDados().Width()));
}

// A cancelled dialog leaves the row untouched. The row is put in edit only from browse, as one
// already being inserted or edited takes the name directly.
void TImportaLoteLctoEstoque::EscolheArquivo() {
  TOpenDialog Dialogo(this);
  Dialogo.Filter = "Arquivo Texto (*.txt)|*.txt";
  Dialogo.FileName = DataSet().FieldByName("NomeArquivo").AsString();
  if (!Dialogo.Execute()) return;
  if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
  DataSet().FieldByName("NomeArquivo").SetAsString(Dialogo.FileName);
}

// Builds the map from unit code to key that LeLinhas receives. The units are loaded whole before
// the parsing, so they cost one query, while products are asked for code by code.
IE::TUnidades TImportaLoteLctoEstoque::LeUnidades() {
  cdsUnidadeMedida.Close();
  Parametros(cdsUnidadeMedida);
  cdsUnidadeMedida.Abre();
  IE::TUnidades Unidades;
  for (cdsUnidadeMedida.First(); !cdsUnidadeMedida.Eof(); cdsUnidadeMedida.Next())
    Unidades.emplace(Utf8::Apara(cdsUnidadeMedida.FieldByName("CodigoUnidade").AsString()),
                     cdsUnidadeMedida.FieldByName("Pk").AsInteger());
  cdsUnidadeMedida.Close();
  return Unidades;
}

// A code read once per import.
std::optional<int> TImportaLoteLctoEstoque::Produto(char Tipo, const std::string& Codigo) {
  // Either finds the earlier answer or inserts an empty one, and Novo tells which. Ten lines with
  // the same code thus cost one query, and an unknown code keeps the empty answer.
  const auto [Lido, Novo] = FProdutos.try_emplace({Tipo, Codigo});
  if (!Novo) return Lido->second;
  cdsProduto.Close();
  Parametros(cdsProduto);
  cdsProduto.Params.ParamByName("cTipoCodigo").Value = TValor::Texto(std::string(1, Tipo));
  cdsProduto.Params.ParamByName("cCodigo").Value = TValor::Texto(Codigo);
  cdsProduto.Abre();
  if (!cdsProduto.IsEmpty()) Lido->second = cdsProduto.FieldByName("Pk").AsInteger();
  cdsProduto.Close();
  return Lido->second;
}

// A variant's balance read once per import: every line of it counts against the same.
TDecimal TImportaLoteLctoEstoque::Saldo(int Grade) {
  const auto [Lido, Novo] = FSaldos.try_emplace(Grade);
  if (!Novo) return Lido->second;
  cdsSaldoEstoqueProduto.Close();
  if (cdsSaldoEstoqueProduto.Params.Count() == 0) cdsSaldoEstoqueProduto.FetchParams();
  TParams& P = cdsSaldoEstoqueProduto.Params;
  P.ParamByName("FK_ESTOQUE").Value = TValor::Inteiro32(Chave("FK_Estoque"));
  P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(Grade);
  // The same posting date that Grava writes in the items, so the balance and the postings speak of
  // the same day.
  P.ParamByName("DATALANCAMENTO").Value = TValor::Data(DataSet().FieldByName("DataLancamento").AsDateTime());
  P.ParamByName("EMPENHADO").Value = TValor::Texto("N");
  P.ParamByName("CONSOLIDAGRUPO").Value = TValor::Texto("N");
  cdsSaldoEstoqueProduto.Abre();
  // No row and a null balance are treated alike: the entry keeps its default TDecimal and the
  // count is compared with that.
  if (!cdsSaldoEstoqueProduto.IsEmpty() && !cdsSaldoEstoqueProduto.FieldByName("SALDOESTOQUE").IsNull())
    Lido->second = cdsSaldoEstoqueProduto.FieldByName("SALDOESTOQUE").AsBCD();
  cdsSaldoEstoqueProduto.Close();
  return Lido->second;
}

// Reads and checks the file, then posts the differences. The caches go first: FSaldos is keyed by
// the variant alone, so a balance left from an earlier run would be wrong once another stock or
// date is chosen on the screen.
void TImportaLoteLctoEstoque::Importa() {
  FProdutos.clear();
  FSaldos.clear();
  cdsLoteLctoEstoque.Close();
  Parametros(cdsLoteLctoEstoque);
  cdsLoteLctoEstoque.AbrePorTipoSelect(2, 0, false);
  const std::string Caminho = DataSet().FieldByName("NomeArquivo").AsString();
  // Binary mode gives LinhasDosBytes the bytes as they are in the file, with no translation of
  // line ends.
  std::ifstream Arquivo(Caminho, std::ios::binary);
  if (!Arquivo) {
    Mensagem(std::string("Erro na abertura do arquivo texto.\r") + std::strerror(errno), 1);
    // FImportou is still false here, so the dialog stays open and the name can be corrected.
    return;
  }
  const std::string Bytes{std::istreambuf_iterator<char>(Arquivo), std::istreambuf_iterator<char>()};
  Arquivo.close();
  // Set before the parsing: from here on the dialog closes when the handler returns, whether lines
  // were refused, nothing differed or the batch was saved.
  FImportou = true;
  const IE::TUnidades Unidades = LeUnidades();
  // Created anew each time, so that errors of an earlier run do not show up among those of this
  // one.
  cdsErros.Close();
  cdsErros.CreateDataSet();
  // The parser calls back into Produto for the codes it finds, so product queries run in the
  // middle of this call.
  const IE::TResultadoLeitura Lidas = IE::LeLinhas(
      IE::LinhasDosBytes(Bytes), [this](char Tipo, const std::string& Codigo) { return Produto(Tipo, Codigo); },
      Unidades);
  for (const std::string& Erro : Lidas.Erros) {
    cdsErros.Append();
    cdsErros.FieldByName("CalcErro").SetAsString(Erro);
    cdsErros.Post();
  }
  cdsErros.First();
  // All or nothing: with 500 lines and one refused, no balance is read, no key is drawn and no
  // batch is created.
  if (!Lidas.Erros.empty()) return;
  std::vector<TItemImportado> Itens;
  // A line without a movement has nothing to post and is left out, so Itens can be shorter than
  // the file, or empty.
  for (const IE::TLinhaValida& Linha : Lidas.Linhas)
    if (auto Movimento = IE::MovimentoDaContagem(Saldo(Linha.FK_GradeProdutos), Linha.Quantidade))
      Itens.push_back({Linha, *Movimento});
  Grava(Itens);
}

// Fills the header and the items in local datasets and sends them together at the end. Up to that
// save only the key generators are touched by the rows being built. An empty list still saves the
// header.
void TImportaLoteLctoEstoque::Grava(const std::vector<TItemImportado>& Itens) {
  TField& Data = DataSet().FieldByName("DataLancamento");
  const std::string Documento = DataSet().FieldByName("Documento").AsString();
  const std::string Observacao = DataSet().FieldByName("Observacao").AsString();
  const int Empresa = KvAmbiente().PkEmpresa();
  cdsLoteLctoEstoque.Append();
  // Drawn now, not at the save, because the items carry this key in FK_LoteLancamentoEstoque.
  const int Lote = LeGenerator("G_LOTELANCAMENTOSESTOQUE");
  cdsLoteLctoEstoque.FieldByName("Pk").SetAsInteger(Lote);
  cdsLoteLctoEstoque.FieldByName("FK_Empresas").SetAsInteger(Empresa);
  cdsLoteLctoEstoque.FieldByName("DataLancamento").SetAsDateTime(Data.AsDateTime());
  cdsLoteLctoEstoque.FieldByName("Observacao").SetAsString(Observacao);
  cdsLoteLctoEstoque.FieldByName("Documento").SetAsString(Documento);
  cdsLoteLctoEstoque.FieldByName("UsaPrecoCustoEntrada").SetAsString("N");
  cdsLoteLctoEstoque.Post();
  // The items go through the movements' provider a block at a time, in the
  // header's transaction: one delta of them all could pass what the server
  // takes of a delta.
  std::vector<std::unique_ptr<TKvClientDataSet>> Blocos;
  // One call reserves a key for each item, and the number returned is taken as the first of the
  // range: 501 for three items gives them 501, 502 and 503. An empty list asks for nothing.
  int Chave = Itens.empty() ? 0 : LeGenerator("G_LANCAMENTOESTOQUE", static_cast<int>(Itens.size()));
  // The method has to be called through this, as the local Chave hides its name.
  const int Entrada = this->Chave("FK_OpFisicaEntrada"), Saida = this->Chave("FK_OpFisicaSaida");
  for (size_t I = 0; I < Itens.size(); ++I) {
    // A new block starts at items 0, 2000, 4000 and so on, so 4500 items make blocks of 2000, 2000
    // and 500. Item 0 opens the first one, which is why Blocos.back() below is valid.
    if (I % ItensPorBloco == 0) {
      TKvClientDataSet& Novo = *Blocos.emplace_back(std::make_unique<TKvClientDataSet>());
      Novo.RemoteServer = &Modulo();
      Novo.ProviderName = "dspImportaLctoEstoque";
      Parametros(Novo);
      Novo.Params.ParamByName("Pk").Value = TValor::Inteiro32(-1);
      Novo.Abre();
    }
    TKvClientDataSet& Bloco = *Blocos.back();
    const TItemImportado& Item = Itens[I];
    const auto Campo = [&Bloco](const char* Nome) -> TField& { return Bloco.FieldByName(Nome); };
    Bloco.Append();
    Campo("Pk").SetAsInteger(Chave++);
    Campo("FK_Empresas").SetAsInteger(Empresa);
    Campo("FK_GradeProdutos").SetAsInteger(Item.Linha.FK_GradeProdutos);
    Campo("Documento").SetAsString(Documento);
    Campo("Observacao").SetAsString(Observacao);
    Campo("DataLancamento").SetAsDateTime(Data.AsDateTime());
    Campo("FK_UnidadeMedida").SetAsInteger(Item.Linha.FK_UnidadeMedida);
    Campo("ValorUnitario").SetAsBCD(Item.Linha.ValorUnitario);
    Campo("FK_LoteLancamentoEstoque").SetAsInteger(Lote);
    // The direction of the movement reaches the row through the choice of operation.
    Campo("FK_OpFisicaEstoque").SetAsInteger(Item.Movimento.Entrada ? Entrada : Saida);
    Campo("Quantidade").SetAsBCD(Item.Movimento.Quantidade);
    // The value the stock engine carries into the postings, at the column's cents.
    Campo("ValorTotal").SetAsBCD(TDecimal::Produto(Item.Movimento.Quantidade, Item.Linha.ValorUnitario, 2));
    Bloco.Post();
  }
  std::vector<TKvClientDataSet*> Outros;
  // Borrowed pointers only: Blocos owns the datasets and has to live until the save returns.
  for (const auto& Bloco : Blocos) Outros.push_back(Bloco.get());
  try {
    // A save refused without an exception gives false, which the opener then returns as no batch
    // saved.
    FGravou = cdsLoteLctoEstoque.GravaComTransacao(Outros);
  } catch (const EErroServidor& E) {
    // The stock's figures are settled at the commit: a refused balance shows the exception's own text.
    throw EErroServidor(MensagemErroBanco(E.what(), E.SQLCode(), TUpdateKind::ukModify), E.SQLCode());
  }
}

// A plain function for the table to point to. The cast holds because both the table's Fabrica and
// the opener below create this class; on another screen it would throw std::bad_cast.
void ImportaContagem(TTelaGenerica& Tela) { dynamic_cast<TImportaLoteLctoEstoque&>(Tela).Importa(); }

void EscolheArquivoContagem(TTelaGenerica& Tela) { dynamic_cast<TImportaLoteLctoEstoque&>(Tela).EscolheArquivo(); }

// The errors of an import in a grid.
class TErroImpLoteLctoEstoque : public TForm {
  KV_CLASSE
public:
  // The form only shows the caller's dataset, which therefore has to outlive it.
  TErroImpLoteLctoEstoque(TComponent* Dono, TKvClientDataSet& Erros) : TForm(Dono), dsErros(&Erros) {
    SetName("ErroImpLoteLctoEstoque");
    SetCaption("Erros na Importação do Lote de Lançamento de Estoque");
    SetKeyPreview(true);
    DBGErros = CriaEm<TKvDbGrid>(*this, *this, "DBGErros");
    DBGErros->SetDataSource(&dsErros);
    TColumn* Coluna = DBGErros->AdicionaColuna("CalcErro");
    Coluna->Title = "Descrição do Erro";
    Coluna->Width = TTelaGenerica::LarguraDe(100);
    DBGErros->SetBounds(8, 8, Coluna->Width + 30, 300);
    TButton* Fechar = Botao(*this, "BtnFechar", "&Fechar", [this](TComponent*) { Close(); });
    Fechar->SetParent(this);
    Fechar->SetBounds(8, DBGErros->Top() + DBGErros->Height() + 8, 90, 25);
    SetClientWidth(DBGErros->Width() + 16);
    SetClientHeight(Fechar->Top() + Fechar->Height() + 8);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
      if (Key != Teclas::VK_ESCAPE) return;
      // The form sees the key before the focused control, and zeroing it keeps the grid from
      // acting on Esc as well.
      Key = 0;
      Close();
    };
  }
  // Members are destroyed before the base class frees the controls the form owns, so the grid is
  // detached while dsErros still exists.
  ~TErroImpLoteLctoEstoque() override { DBGErros->SetDataSource(nullptr); }

private:
  TDataSource dsErros;
  TKvDbGrid* DBGErros = nullptr;
};

}  // namespace

KV_DEFINE_CLASSE(TErroImpLoteLctoEstoque, TForm, )

void AbreErroImpLoteLctoEstoque(TComponent* Dono, TKvClientDataSet& Erros) {
  Erros.First();
  TErroImpLoteLctoEstoque Form(Dono, Erros);
  Form.ShowModal();
}

bool AbreImportaLoteLctoEstoque(TComponent* Dono) {
  auto Tela = std::make_unique<TImportaLoteLctoEstoque>(Dono);
  // A screen that does not open is dropped without being shown, and counts as an import that saved
  // nothing.
  if (!Tela->Abre(0)) return false;
  Tela->ShowModal();
  return Tela->Gravou();
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela ImportaLoteLctoEstoque{
    .Classe = "TImportaLoteLctoEstoque",
    .Caption = "Importação de Lote de Lançamento de Estoque",
    .Rotina = "AbreImportaLoteLctoEstoque",
    .Argumentos = "",
    .Modulo = "DMCadLctoEstoque",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Obrigatorio(CT::Data("DataLancamento", "Data")), CT::Texto("Documento", "Documento", 15),
               CT::Texto("Observacao", "Observação", 60),
               CT::Obrigatorio(CT::Texto("NomeArquivo", "Nome Arquivo", 255, false, 60)),
               CT::Lookup("FK_Estoque", "Estoque", "Estoques", true),
               OperacaoDoEstoque("FK_OpFisicaEntrada", "Operação Física de Estoque para Entrada",
                                 "OpFisicaEstoqueInventarioEntrada"),
               OperacaoDoEstoque("FK_OpFisicaSaida", "Operação Física de Estoque para Saida",
                                 "OpFisicaEstoqueInventarioSaida")},
    .Eventos = {{.Componente = "DBEDNomeArquivo",
                 .Evento = "OnKeyDown",
                 .Executa = EscolheArquivoContagem,
                 .Tecla = Teclas::VK_RETURN,
                 .Shift = ssCtrl}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TImportaLoteLctoEstoque(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>&) { return AbreImportaLoteLctoEstoque(Dono) ? 1 : 0; },
    .Execucao = {.Texto = "Importando Lote de Lançamento de Estoque", .Executa = ImportaContagem},
};
#pragma GCC diagnostic pop
