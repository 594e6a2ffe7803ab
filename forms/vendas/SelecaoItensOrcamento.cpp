#include "forms/vendas/SelecaoItensOrcamento.h"

#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/CadOrcamento.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/PedidoDoOrcamento.h"

KV_DEFINE_CLASSE(TSelecaoItensOrcamento, TForm, )

namespace RPO = RegrasPedidoDoOrcamento;

namespace {


bool LojaSelecao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

using TColunasDados = std::vector<TFieldDef>;

TFieldDef ColunaInteira(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }
TFieldDef ColunaNumerica(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftFloat}; }
TFieldDef ColunaTexto(const char* Nome, int Tamanho) {
  return {.Name = Nome, .DataType = TFieldType::ftString, .Size = Tamanho};
}
TFieldDef ColunaData(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftDate}; }

void RecriaComColunas(TClientDataSet& D, TColunasDados Defs) {
  D.Close();
  D.FieldDefs = std::move(Defs);
  D.CreateDataSet();
}

// Target fields copied from the source columns of the same name without "Calc".
void CopiaCalc(TClientDataSet& Destino, const TClientDataSet& Origem, std::initializer_list<const char*> Campos) {
  for (const char* Campo : Campos)
    Destino.FieldByName(Campo).SetValue(Origem.FieldByName(std::string(Campo).substr(4)).Value());
}

}  // namespace

void TDadosOrcamentoPedido::Recria() {
  TColunasDados Cabecalho{ColunaInteira("CalcPKOrcamento"), ColunaInteira("CalcNumeroOrcamento"), ColunaTexto("CalcReferencia", 60),
                  ColunaTexto("CalcObservacao", 8192), ColunaTexto("CalcMensagem", 8192), ColunaTexto("CalcLocalExpedicao", 60),
                  ColunaTexto("CalcContato", 60), ColunaTexto("CalcArquivo", 200), ColunaTexto("CalcReferente", 200),
                  ColunaNumerica("CalcPercDesconto"), ColunaNumerica("CalcValorDesconto"), ColunaNumerica("CalcValorFrete"),
                  ColunaNumerica("CalcValorSeguro"), ColunaInteira("CalcVolumes"), ColunaTexto("CalcEspecie", 60),
                  ColunaNumerica("CalcPesoBruto"), ColunaNumerica("CalcPesoLiquido"), ColunaTexto("CalcDepartamentoContato", 60),
                  ColunaTexto("CalcObsPrazoEntrega", 1024), ColunaTexto("CalcGarantia", 1024), ColunaInteira("CalcDiasEntrega"),
                  ColunaInteira("CalcNumeroParcelas"), ColunaNumerica("CalcValorTotal")};
  for (const char* Chave : {"CalcFK_Entidades", "CalcFK_EntidadesTransportadora", "CalcFK_TabelaPreco",
                            "CalcFK_OpNotaFiscal", "CalcFK_EntidadesContato", "CalcFk_TipoFrete",
                            "CalcFK_CondicaoPagamento", "CalcFk_TipoPagtoRecbto", "CalcFK_Vendedores"})
    Cabecalho.push_back(ColunaInteira(Chave));
  RecriaComColunas(cdsDadosOrcamento, std::move(Cabecalho));
  RecriaComColunas(cdsDadosItensOrcamento,
           {ColunaInteira("CalcPKItem"), ColunaInteira("CalcFK_GradeProduto"), ColunaInteira("CalcFK_UnidadeMedida"),
            ColunaTexto("CalcCodigoProduto", 60), ColunaTexto("CalcDescricaoProduto", 1024), ColunaTexto("CalcDetalhamento", 8192),
            ColunaNumerica("CalcQuantidade"), ColunaNumerica("CalcValorUnitario"), ColunaNumerica("CalcValorUnitarioBruto"),
            ColunaNumerica("CalcPercDescontoItem"), ColunaNumerica("CalcAliquotaIcms"), ColunaNumerica("CalcAliquotaIpi"),
            ColunaInteira("CalcQuantidadeDiasEntrega")});
  RecriaComColunas(cdsNumeroSerieOrcamento, {ColunaInteira("CalcFK_ItensOrcamento"), ColunaInteira("CalcFK_NumeroSerieProduto"),
                                     ColunaTexto("CalcNumeroSerie", 60), ColunaTexto("CalcIdentificador", 60)});
  RecriaComColunas(cdsDadosItensPorGrade, {ColunaInteira("FK_ItensOrcamento"), ColunaInteira("FK_AtributosTipoGrade"), ColunaNumerica("Quantidade")});
  RecriaComColunas(cdsDadosMD_ItensOrcamento, {ColunaInteira("CalcFK_ItensOrcamento"), ColunaInteira("CalcFK_CamposMD"),
                                       ColunaTexto("CalcNomeCampo", 60), ColunaNumerica("CalcNumerico"),
                                       ColunaTexto("CalcCaracter", 8192), ColunaData("CalcData")});
  RecriaComColunas(cdsDadosDesmembroItens,
           {ColunaInteira("CalcPk"), ColunaInteira("CalcFK_ItensOrcamento"), ColunaInteira("CalcFK_GradeProduto"),
            ColunaTexto("CalcCodigoProduto", 60), ColunaTexto("CalcDescricao", 1024), ColunaNumerica("CalcPercentual"),
            ColunaNumerica("CalcValorUnitarioBruto"), ColunaNumerica("CalcValorUnitario"), ColunaNumerica("CalcValorTotal")});
  RecriaComColunas(cdsDadosDefPagto, {ColunaInteira("CalcNumeroParcela"), ColunaInteira("CalcQtdeDias"), ColunaNumerica("CalcValor"),
                              ColunaInteira("CalcFk_TipoPagtoRecbto")});
}

TSelecaoItensOrcamento::TSelecaoItensOrcamento(TComponent* AOwner)
    : TForm(AOwner), FDecimais(DecimaisQtdeSaidaLoja()), FPorGrade(LojaSelecao("LancaItensPedidoVendaPorGrade")) {
  SetName("SelecaoItensOrcamento");
  SetCaption("Selecao dos do Orcamento");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  ShCPedidoVenda.ChildName = "DMCadPedidoVenda";
  if (TDMClient* Cliente = DMClient()) ShCPedidoVenda.ParentConnection = &Cliente->SCGeralLoja;
  cdsItensOrcamento.RemoteServer = &ShCPedidoVenda;
  cdsItensOrcamento.ProviderName = "dspSelItensOrcamento";
  cdsItensOrcamento.CriaCampo("Marcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsItensOrcamento.CriaCampo("QtdeSelecionada", TFieldType::ftFloat, TFieldKind::fkInternalCalc).DisplayFormat =
      FormatoDecimais(FDecimais);
  cdsItensOrcamento.CriaCampo("QtdeDisponivel", TFieldType::ftFloat, TFieldKind::fkCalculated).DisplayFormat =
      FormatoDecimais(FDecimais);
  cdsItensOrcamento.OnCalcFields = [](TClientDataSet& D) {
    if (D.State() != TDataSetState::dsCalcFields) return;
    D.FieldByName("QtdeDisponivel")
        .SetAsBCD(RPO::QuantidadeDisponivel(D.FieldByName("QUANTIDADE").AsBCD(),
                                            D.FieldByName("QTDEORCAMENTOPEDIDO").AsBCD()));
  };
  cdsItensOrcamento.AfterOpen = [this](TClientDataSet& D) {
    cdsNumeroSerie.SetDataSetField(&D.FieldByName("QNumeroSerieOrcamento"));
    cdsMD_ItensOrcamento.SetDataSetField(&D.FieldByName("QMD_ItensOrcamento"));
    cdsDesmembroItens.SetDataSetField(&D.FieldByName("QDemembroItensOrcamento"));
  };
  cdsItensOrcamento.AfterScroll = [this](TClientDataSet&) { FiltraGrade(); };
  cdsDefPagtoOrcamento.RemoteServer = &ShCPedidoVenda;
  cdsDefPagtoOrcamento.ProviderName = "dspDefPagtoOrcamento";
  dsItensOrcamento.SetDataSet(&cdsItensOrcamento);
  CriaSelecao();
  CriaItens();
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  SetActiveControl(DBLCBOrcamento);
  FinalizaCarga();
}

TSelecaoItensOrcamento::~TSelecaoItensOrcamento() {
  DBGItens->SetDataSource(nullptr);
  cdsItensOrcamento.AfterScroll = nullptr;
  for (TKvClientDataSet* D : {&cdsNumeroSerie, &cdsMD_ItensOrcamento, &cdsDesmembroItens}) D->SetDataSetField(nullptr);
}

void TSelecaoItensOrcamento::CriaSelecao() {
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao D(*PSelecao, 70, 8);
  DBLCBOrcamento = CriaCaixaSelecao(this, "DBLCBOrcamento", "OrcamentosAbertos");
  DBLCBOrcamento->ListFieldPicture = ";;;#0.00;";
  DBLCBOrcamento->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBOrcamento->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    const int Vendedor =
        LojaSelecao("FiltraVendasDoVendedor") && DMKovraLoja() ? DMKovraLoja()->VendedorDoUsuario() : 0;
    DBLCBOrcamento->Params.ParamByName("FK_VENDEDORES").Value = TValor::Inteiro32(Vendedor);
  };
  DBLCBOrcamento->AtribuiBotaoAdicional(true);
  DBLCBOrcamento->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreTelaOrcamento(this, 0, ChaveEscolhida(*DBLCBOrcamento));
  };
  D.Campo("Orçamento", *DBLCBOrcamento, 100);
  auto* Cliente = Cria<TEdit>(*this, "ECOrcamento");
  Cliente->SetReadOnly(true);
  Cliente->SetTabStop(false);
  D.Campo("", *Cliente, 300);
  DBLCBOrcamento->AtribuiEditAssociado(Cliente);
  TWinControl* Edit = DBLCBOrcamento->Edit();
  auto Sai = Edit->OnExit;
  Edit->OnExit = [this, Sai](TComponent* S) {
    if (Sai) Sai(S);
    if (!ClienteAceito()) FocusControl(DBLCBOrcamento->Edit());
  };
  BtnCliente = Botao(*this, "BtnCliente", "C&liente", [this](TComponent*) { AbreRotinaNomeada("AbreCadClientes", this, 0); });
  D.Campo("", *BtnCliente, 90);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  D.Campo("", *BtnPesquisa, 90);
  PSelecao->SetHeight(D.Altura());
}

void TSelecaoItensOrcamento::CriaItens() {
  PItens = CriaEm<TPanel>(*this, *this, "PItens");
  PItens->SetAlign(alClient);
  PItens->SetEnabled(false);
  TDisposicao D(*PItens, 0);
  DBGItens = new TKvDbGrid(this);
  DBGItens->SetName("DBGItens");
  DBGItens->SetHeight(260);
  DBGItens->SetDataSource(&dsItensOrcamento);
  for (const auto& [Campo, Titulo] : {std::pair{"Marcado", "Marcado"}, {"CODIGOITEM", "Item"},
                                      {"CODIGOPRODUTO", "Produto"}, {"DESCRICAOPRODUTO", "Descrição"},
                                      {"QUANTIDADE", "Quantidade"}, {"QtdeDisponivel", "Disponível"},
                                      {"QtdeSelecionada", "Selecionada"}})
    DBGItens->AdicionaColuna(Campo)->Title = Titulo;
  DBGItens->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  DBGItens->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *DBGItens, 800);
  BtnMarca = Botao(*this, "BtnMarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Linha().Campo("", *BtnMarca, 180);
  BtnMarcaTodos = Botao(*this, "BtnMarcaTodos", "[ + ] Marca Todos", [this](TComponent*) { MarcaTodos(true); });
  D.Campo("", *BtnMarcaTodos, 130);
  BtnDesmarcaTodos =
      Botao(*this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos", [this](TComponent*) { MarcaTodos(false); });
  D.Campo("", *BtnDesmarcaTodos, 140);
  BtnAlteraQuantidade =
      Botao(*this, "BtnAlteraQuantidade", "[ ENTER ] Altera Quantidade", [this](TComponent*) { AlteraQuantidade(); });
  D.Campo("", *BtnAlteraQuantidade, 180);
  BtnQuantidadeGrade =
      Botao(*this, "BtnQuantidadeGrade", "&Quantidade Por Grade", [this](TComponent*) { QuantidadePorGrade(); });
  BtnQuantidadeGrade->SetVisible(FPorGrade);
  D.Campo("", *BtnQuantidadeGrade, 150);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  D.Linha().Campo("", *BtnConfirma, 90);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  D.Campo("", *BtnCancela, 90);
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Campo("", *BtnSair, 90);
  PItens->SetHeight(D.Altura());
  SetClientHeight(PSelecao->Height() + PItens->Height());
}

bool TSelecaoItensOrcamento::ClienteAceito() {
  if (ChaveEscolhida(*DBLCBOrcamento) == 0) return true;
  const TKvClientDataSet& Escolhido = DBLCBOrcamento->Dados();
  const std::string Recusa = RPO::RecusaCliente(
      Escolhido.FieldByName("FK_TIPOBLOQUEIO").AsInteger(), Escolhido.FieldByName("FK_SITUACAO").AsInteger(),
      LojaSelecao("LancarPedidoClienteBloqueado"), LojaSelecao("ReativarClientesAutomaticamente"));
  if (Recusa.empty()) return true;
  Mensagem(Recusa, 1);
  return false;
}

void TSelecaoItensOrcamento::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao) || !ClienteAceito()) return;
  const TValor Orcamento = TValor::Inteiro32(ChaveEscolhida(*DBLCBOrcamento));
  for (TKvClientDataSet* D : {&cdsItensOrcamento, &cdsDefPagtoOrcamento}) {
    D->Close();
    if (D->Params.Count() == 0) D->FetchParams();
    D->Params.ParamByName("iFK_Orcamento").Value = Orcamento;
    D->Abre();
  }
  cdsItensPorGrade.Close();
  cdsItensPorGrade.FieldDefs = {ColunaInteira("FK_ItensOrcamento"), ColunaInteira("FK_AtributosTipoGrade"),
                                {.Name = "Quantidade", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                                ColunaTexto("DescricaoAtributo", 30), ColunaTexto("DescricaoTipoGrade", 10)};
  cdsItensPorGrade.CreateDataSet();
  cdsItensPorGrade.OnNewRecord = [this](TClientDataSet& G) {
    G.FieldByName("FK_ItensOrcamento").SetValue(cdsItensOrcamento.FieldByName("PK").Value());
  };
  MarcaTodos(true);
  PSelecao->SetEnabled(false);
  PItens->SetEnabled(true);
  FiltraGrade();
  FocusControl(DBGItens);
}

void TSelecaoItensOrcamento::FiltraGrade() {
  if (!cdsItensPorGrade.Active() || !cdsItensOrcamento.Active()) return;
  // No item offered: no grid rows shown.
  const int Item = cdsItensOrcamento.IsEmpty() ? 0 : cdsItensOrcamento.FieldByName("PK").AsInteger();
  cdsItensPorGrade.SetFilter("FK_ItensOrcamento = " + std::to_string(Item));
  cdsItensPorGrade.SetFiltered(true);
}

bool TSelecaoItensOrcamento::Marcado() const {
  return cdsItensOrcamento.Active() && cdsItensOrcamento.FieldByName("Marcado").AsString() == "X";
}

void TSelecaoItensOrcamento::Marca(bool Valor) {
  const bool Estava = Marcado();
  cdsItensOrcamento.Edit();
  if (!Valor)
    cdsItensOrcamento.FieldByName("QtdeSelecionada").SetAsFloat(0);
  else if (!Estava)
    cdsItensOrcamento.FieldByName("QtdeSelecionada").SetAsFloat(cdsItensOrcamento.FieldByName("QtdeDisponivel").AsFloat());
  cdsItensOrcamento.FieldByName("Marcado").SetAsString(Valor ? "X" : " ");
  cdsItensOrcamento.Post();
}

void TSelecaoItensOrcamento::MarcaDesmarca() {
  if (cdsItensOrcamento.Active() && !cdsItensOrcamento.IsEmpty()) Marca(!Marcado());
}

void TSelecaoItensOrcamento::MarcaTodos(bool Valor) {
  if (!cdsItensOrcamento.Active() || cdsItensOrcamento.IsEmpty()) return;
  const int Linha = cdsItensOrcamento.RecNo();
  for (cdsItensOrcamento.First(); !cdsItensOrcamento.Eof(); cdsItensOrcamento.Next()) Marca(Valor);
  cdsItensOrcamento.SetRecNo(Linha);
}

void TSelecaoItensOrcamento::AlteraQuantidade() {
  if (!cdsItensOrcamento.Active() || cdsItensOrcamento.IsEmpty()) return;
  long double Quantidade = cdsItensOrcamento.FieldByName("QtdeSelecionada").AsFloat();
  if (!AbreAlteraValor(this, Quantidade, FDecimais, 0, "Quantidade")) return;
  cdsItensOrcamento.Edit();
  cdsItensOrcamento.FieldByName("QtdeSelecionada").SetAsFloat(static_cast<double>(Quantidade));
  cdsItensOrcamento.Post();
}

bool TSelecaoItensOrcamento::ItemComGrade() const {
  return !cdsItensOrcamento.FieldByName("PKGRADESPOSSIVEISPRODUTO").IsNull();
}

void TSelecaoItensOrcamento::QuantidadePorGrade() {
  if (!cdsItensOrcamento.Active() || cdsItensOrcamento.IsEmpty() || !Marcado() || !ItemComGrade()) return;
  FiltraGrade();
  // The dialog writes the current item's rows of cdsItensPorGrade.
  AbreLancalQtdesGradePedidoVenda(this, cdsItensOrcamento.FieldByName("FK_GRADEPRODUTO").AsInteger(), cdsItensPorGrade,
                                  cdsItensOrcamento.FieldByName("QtdeSelecionada").AsBCD(), false);
}

void TSelecaoItensOrcamento::Confirma() {
  if (!cdsItensOrcamento.Active()) return;
  if (FPorGrade)
    for (cdsItensOrcamento.First(); !cdsItensOrcamento.Eof(); cdsItensOrcamento.Next()) {
      if (!Marcado() || !ItemComGrade()) continue;
      FiltraGrade();
      TDecimal Soma;
      for (cdsItensPorGrade.First(); !cdsItensPorGrade.Eof(); cdsItensPorGrade.Next())
        Soma += cdsItensPorGrade.FieldByName("Quantidade").AsBCD();
      if (!RPO::GradeConfere(!cdsItensPorGrade.IsEmpty(), Soma,
                             cdsItensOrcamento.FieldByName("QtdeSelecionada").AsBCD()))
        return QuantidadePorGrade();
    }
  SetModalResult(mrOk);
}

void TSelecaoItensOrcamento::Cancela() {
  cdsItensOrcamento.Close();
  cdsDefPagtoOrcamento.Close();
  PItens->SetEnabled(false);
  PSelecao->SetEnabled(true);
  FocusControl(DBLCBOrcamento->Edit());
}

void TSelecaoItensOrcamento::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    SetModalResult(mrCancel);
    return;
  }
  if (!cdsItensOrcamento.Active() || Shift != 0) return;
  if (Key == Teclas::VK_SPACE && ActiveControl() != BtnMarca)
    MarcaDesmarca();
  else if (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT)
    MarcaTodos(Key == Teclas::VK_ADD);
  else if (Key == Teclas::VK_RETURN && ActiveControl() == DBGItens)
    AlteraQuantidade();
  else
    return;
  Key = 0;
}

void TSelecaoItensOrcamento::Preenche(TClientDataSet& Cabecalho, TClientDataSet& Itens, TClientDataSet* NumerosSerie,
                                      TClientDataSet* Grade, TClientDataSet* CamposUsuario, TClientDataSet* Desmembro,
                                      TClientDataSet& Pagamento) {
  TKvClientDataSet& I = cdsItensOrcamento;
  const auto Coluna = [&I](const char* Nome) { return I.FieldByName(Nome).Value(); };
  I.First();
  Cabecalho.Append();
  Cabecalho.FieldByName("CalcPKOrcamento").SetAsInteger(ChaveEscolhida(*DBLCBOrcamento));
  for (const auto& [Alvo, Origem] :
       {std::pair{"CalcFK_Vendedores", "FK_Vendedores"}, {"CalcFK_Entidades", "FK_Entidades"},
        {"CalcFK_EntidadesTransportadora", "FK_EntidadesTransportadora"}, {"CalcFK_TabelaPreco", "FK_TabelaPreco"},
        {"CalcFK_CondicaoPagamento", "FK_CondicaoPagamento"}, {"CalcPercDesconto", "PercDesconto"},
        {"CalcValorDesconto", "ValorDesconto"}, {"CalcFK_OpNotaFiscal", "FK_OpNotaFiscal"},
        {"CalcNumeroOrcamento", "Codigo"}, {"CalcReferencia", "Referencia"}, {"CalcObservacao", "Observacao"},
        {"CalcContato", "Contato"}, {"CalcFK_EntidadesContato", "FK_EntidadesContato"},
        {"CalcMensagem", "Mensagem"}, {"CalcArquivo", "Arquivo"}, {"CalcLocalExpedicao", "LocalExpedicao"},
        {"CalcNumeroParcelas", "NumeroParcelas"}, {"CalcFk_TipoPagtoRecbto", "Fk_TipoPagamentoRecebimento"},
        {"CalcValorTotal", "TotalPagar"}, {"CalcDiasEntrega", "QuantidadeDiasEntrega"},
        {"CalcFk_TipoFrete", "Fk_TipoFrete"}, {"CalcReferente", "Referente"}, {"CalcValorFrete", "ValorFrete"},
        {"CalcValorSeguro", "ValorSeguro"}, {"CalcVolumes", "Volumes"}, {"CalcEspecie", "Especie"},
        {"CalcPesoBruto", "PesoBruto"}, {"CalcPesoLiquido", "PesoLiquido"},
        {"CalcDepartamentoContato", "DepartamentoContato"}, {"CalcObsPrazoEntrega", "ObsPrazoEntrega"},
        {"CalcGarantia", "Garantia"}})
    Cabecalho.FieldByName(Alvo).SetValue(Coluna(Origem));
  Cabecalho.Post();
  for (I.First(); !I.Eof(); I.Next()) {
    if (!Marcado()) continue;
    Itens.Append();
    Itens.FieldByName("CalcPKItem").SetValue(Coluna("PK"));
    CopiaCalc(Itens, I,
              {"CalcFK_GradeProduto", "CalcCodigoProduto", "CalcDescricaoProduto", "CalcDetalhamento",
               "CalcValorUnitario", "CalcValorUnitarioBruto", "CalcPercDescontoItem", "CalcFK_UnidadeMedida",
               "CalcAliquotaIcms", "CalcAliquotaIpi"});
    Itens.FieldByName("CalcQuantidade").SetValue(Coluna("QtdeSelecionada"));
    Itens.FieldByName("CalcQuantidadeDiasEntrega")
        .SetAsInteger(RPO::DiasEntregaItem(I.FieldByName("QUANTIDADEDIASENTREGAITENS").AsInteger(),
                                           I.FieldByName("QUANTIDADEDIASENTREGA").AsInteger()));
    Itens.Post();
    const auto Linhas = [](TClientDataSet* Alvo, TClientDataSet& Origem, const std::function<void()>& Copia) {
      if (!Alvo) return;
      for (Origem.First(); !Origem.Eof(); Origem.Next()) {
        Alvo->Append();
        Copia();
        Alvo->Post();
      }
    };
    Linhas(NumerosSerie, cdsNumeroSerie, [&] {
      CopiaCalc(*NumerosSerie, cdsNumeroSerie,
                {"CalcFK_ItensOrcamento", "CalcFK_NumeroSerieProduto", "CalcNumeroSerie", "CalcIdentificador"});
    });
    FiltraGrade();
    Linhas(Grade, cdsItensPorGrade, [&] {
      for (const char* Campo : {"FK_AtributosTipoGrade", "FK_ItensOrcamento", "Quantidade"})
        Grade->FieldByName(Campo).SetValue(cdsItensPorGrade.FieldByName(Campo).Value());
    });
    Linhas(CamposUsuario, cdsMD_ItensOrcamento, [&] {
      CopiaCalc(*CamposUsuario, cdsMD_ItensOrcamento,
                {"CalcFK_ItensOrcamento", "CalcFK_CamposMD", "CalcNumerico", "CalcCaracter", "CalcData",
                 "CalcNomeCampo"});
    });
    Linhas(Desmembro, cdsDesmembroItens, [&] {
      CopiaCalc(*Desmembro, cdsDesmembroItens,
                {"CalcPk", "CalcFK_ItensOrcamento", "CalcFK_GradeProduto", "CalcDescricao", "CalcPercentual",
                 "CalcValorUnitarioBruto", "CalcValorUnitario", "CalcValorTotal", "CalcCodigoProduto"});
    });
  }
  for (cdsDefPagtoOrcamento.First(); !cdsDefPagtoOrcamento.Eof(); cdsDefPagtoOrcamento.Next()) {
    Pagamento.Append();
    CopiaCalc(Pagamento, cdsDefPagtoOrcamento, {"CalcNumeroParcela", "CalcQtdeDias"});
    Pagamento.FieldByName("CalcFk_TipoPagtoRecbto")
        .SetValue(cdsDefPagtoOrcamento.FieldByName("Fk_TipoPagamentoRecebimento").Value());
    Pagamento.FieldByName("CalcValor").SetValue(cdsDefPagtoOrcamento.FieldByName("Valor").Value());
    Pagamento.Post();
  }
}

bool AbreSelecaoItensOrcamento(TComponent* Dono, TClientDataSet& Cabecalho, TClientDataSet& Itens,
                               TClientDataSet* NumerosSerie, TClientDataSet* Grade, TClientDataSet* CamposUsuario,
                               TClientDataSet* Desmembro, TClientDataSet& Pagamento) {
  std::unique_ptr<TSelecaoItensOrcamento> Form(new TSelecaoItensOrcamento(Dono));
  if (ExibeModal(*Form) != mrOk) return false;
  Form->Preenche(Cabecalho, Itens, NumerosSerie, Grade, CamposUsuario, Desmembro, Pagamento);
  return true;
}
