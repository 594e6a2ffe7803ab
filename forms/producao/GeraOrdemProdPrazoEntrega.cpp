#include "forms/producao/GeraOrdemProdPrazoEntrega.h"

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TGeraOrdemProdPrazoEntrega, TForm, )

namespace {

TFieldDef ColunaPrazo(const char* Nome, TFieldType Tipo, int Tamanho = 0) {
  TFieldDef D{.Name = Nome, .DataType = Tipo, .Size = Tamanho};
  if (Tipo == TFieldType::ftBCD) D.Precision = 18;
  return D;
}

TValor DataOuNula(const TKvEditDate& Edit) {
  return Edit.LeValorData() == 0 ? TValor() : TValor::Data(Edit.LeValorData());
}

}  // namespace

TFieldDefs ColunasItensProgramacao() {
  return {ColunaPrazo("CalcPkGrade", TFieldType::ftInteger),
          ColunaPrazo("CalcPkEntrega", TFieldType::ftInteger),
          ColunaPrazo("CalcPkEntidades", TFieldType::ftInteger),
          ColunaPrazo("CalcQuantidade", TFieldType::ftBCD, 6),
          ColunaPrazo("CalcDataLimite", TFieldType::ftDate),
          ColunaPrazo("CalcPrevisaoInicio", TFieldType::ftDate),
          ColunaPrazo("CalcPrevisaoEntrega", TFieldType::ftDate),
          ColunaPrazo("CalcEmissaoPedido", TFieldType::ftDate),
          ColunaPrazo("CalcCodigoItem", TFieldType::ftInteger),
          ColunaPrazo("CalcPedidoVenda", TFieldType::ftInteger),
          ColunaPrazo("CalcPedidoCliente", TFieldType::ftString, 60),
          ColunaPrazo("CalcNome", TFieldType::ftString, 60),
          ColunaPrazo("CalcCodProdCliente", TFieldType::ftString, 30),
          ColunaPrazo("CalcColocaEmProducao", TFieldType::ftString, 1)};
}

void RecriaItensProgramacao(TClientDataSet& Itens) {
  Itens.Close();
  Itens.FieldDefs = ColunasItensProgramacao();
  Itens.CreateDataSet();
}

TGeraOrdemProdPrazoEntrega::TGeraOrdemProdPrazoEntrega(TComponent* AOwner, TClientDataSet& Destino)
    : TForm(AOwner), FDestino(Destino), FDecimais(DecimaisQuantidadesLoja()) {
  SetName("GeraOrdemProdPrazoEntrega");
  SetCaption("Gerar Ordem de Produção pelos Prazos de Entrega");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(900);
  ShCOrdemProducao.ChildName = "DMCadOrdemProducao";
  if (TDMClient* Cliente = DMClient()) ShCOrdemProducao.ParentConnection = &Cliente->SCGeralLoja;
  cdsEntregasProgramadas.RemoteServer = &ShCOrdemProducao;
  cdsEntregasProgramadas.ProviderName = "dspEntregasProgramadas";
  cdsEntregasProgramadas.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsEntregasProgramadas.CriaCampo("CalcQtdeParaGerar", TFieldType::ftBCD, TFieldKind::fkInternalCalc, FDecimais).DisplayFormat =
      FormatoDecimais(FDecimais);
  cdsEntregasProgramadas.AfterOpen = [this](TClientDataSet& D) {
    D.FieldByName("QUANTIDADE").DisplayFormat = FormatoDecimais(FDecimais);
  };
  dsEntregasProgramadas.SetDataSet(&cdsEntregasProgramadas);
  CriaSelecao();
  CriaGeracao();
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  SetActiveControl(DBLCBCliente);
  FinalizaCarga();
}

TGeraOrdemProdPrazoEntrega::~TGeraOrdemProdPrazoEntrega() { DBGEntregas->SetDataSource(nullptr); }

void TGeraOrdemProdPrazoEntrega::CriaSelecao() {
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao D(*PSelecao, 100, 8);
  DBLCBCliente =
      CaixaComDescricao(*this, D, "DBLCBCliente", "Cliente", "ClientesEntregasProducao", 320, "Todos os Clientes");
  DBLCBCliente->Kovra()->SetObrigatorio(false);
  DBLCBCliente->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBCliente->Params.ParamByName("IFK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  D.Linha();
  DBLCBProduto = CaixaComDescricao(*this, D, "DBLCBProduto", "Produto", "GradeProdutosEntregasProducao", 320, "");
  DBLCBProduto->Kovra()->SetObrigatorio(true);
  DBLCBProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBProduto->Params.ParamByName("IFK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    DBLCBProduto->Params.ParamByName("FK_ENTIDADES").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCBCliente));
  };
  D.Linha();
  EdEntregaInicial = EditData(*this, D, "EdEntregaInicial", "Entrega Inicial");
  EdEntregaFinal = EditData(*this, D, "EdEntregaFinal", "Entrega Final");
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  D.Campo("", *BtnPesquisa, 90);
  PSelecao->SetHeight(D.Altura());
}

void TGeraOrdemProdPrazoEntrega::CriaGeracao() {
  PGeracao = CriaEm<TPanel>(*this, *this, "PGeracao");
  PGeracao->SetAlign(alClient);
  PGeracao->SetEnabled(false);
  TDisposicao D(*PGeracao, 0);
  DBGEntregas = new TKvDbGrid(this);
  DBGEntregas->SetName("DBGEntregas");
  DBGEntregas->SetHeight(260);
  DBGEntregas->SetDataSource(&dsEntregasProgramadas);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"NUMEROPEDIDOVENDA", "Pedido"},
                                      {"DATAEMISSAO", "Emissão"},
                                      {"NUMEROPEDIDOCLIENTE", "Pedido do Cliente"},
                                      {"DATAPREVISTA", "Entrega"},
                                      {"QUANTIDADE", "Quantidade"},
                                      {"CalcQtdeParaGerar", "Qtd.Produzir"},
                                      {"CODIGOPRODUTOCLIENTE", "Código Prod.Cliente"},
                                      {"NOME", "Cliente"}})
    DBGEntregas->AdicionaColuna(Campo)->Title = Titulo;
  DBGEntregas->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  DBGEntregas->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *DBGEntregas, 880);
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
  D.Linha();
  TDisposicao Datas(*PGeracao, 90);
  Datas.Em(D.Esquerda(), D.Altura());
  EdDataLimite = EditData(*this, Datas, "EdDataLimite", "Data Limite");
  EdPrevisaoInicio = EditData(*this, Datas, "EdPrevisaoInicio", "Prev.Inicio");
  CkColocaEmProducao = Cria<TCheckBox>(*this, "CkColocaEmProducao");
  CkColocaEmProducao->SetCaption("Coloca em Produção");
  CkColocaEmProducao->OnClick = [this](TComponent*) {
    const bool Coloca = CkColocaEmProducao->Checked();
    EdPrevisaoInicio->SetEnabled(!Coloca);
    if (Coloca) EdPrevisaoInicio->SetText("");
  };
  Datas.Campo("", *CkColocaEmProducao, 150);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  Datas.Linha().Campo("", *BtnConfirma, 90);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  Datas.Campo("", *BtnCancela, 90);
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  Datas.Campo("", *BtnSair, 90);
  PGeracao->SetHeight(Datas.Altura());
  SetClientHeight(PSelecao->Height() + PGeracao->Height());
}

void TGeraOrdemProdPrazoEntrega::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  ExecutaAguardandoMetodo(this, "Lendo Informações", [this] {
    TKvClientDataSet& E = cdsEntregasProgramadas;
    E.Close();
    if (E.Params.Count() == 0) E.FetchParams();
    E.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    E.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCBCliente));
    E.Params.ParamByName("iFK_GradeProdutos").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCBProduto));
    E.Params.ParamByName("dEntregaInicial").Value = DataOuNula(*EdEntregaInicial);
    E.Params.ParamByName("dEntregaFinal").Value = DataOuNula(*EdEntregaFinal);
    E.Abre();
    for (E.First(); !E.Eof(); E.Next()) {
      E.Edit();
      E.FieldByName("CalcMarcado").SetAsString(" ");
      E.FieldByName("CalcQtdeParaGerar").SetAsBCD(TDecimal());
      E.Post();
    }
    E.First();
  });
  PSelecao->SetEnabled(false);
  PGeracao->SetEnabled(true);
  FocusControl(DBGEntregas);
}

bool TGeraOrdemProdPrazoEntrega::Marcado() const {
  return cdsEntregasProgramadas.Active() && cdsEntregasProgramadas.FieldByName("CalcMarcado").AsString() == "X";
}

void TGeraOrdemProdPrazoEntrega::Marca(bool Valor) {
  TKvClientDataSet& E = cdsEntregasProgramadas;
  E.Edit();
  E.FieldByName("CalcQtdeParaGerar").SetAsBCD(Valor ? E.FieldByName("QUANTIDADE").AsBCD() : TDecimal());
  E.FieldByName("CalcMarcado").SetAsString(Valor ? "X" : " ");
  E.Post();
}

void TGeraOrdemProdPrazoEntrega::MarcaDesmarca() {
  if (cdsEntregasProgramadas.Active() && !cdsEntregasProgramadas.IsEmpty()) Marca(!Marcado());
}

void TGeraOrdemProdPrazoEntrega::MarcaTodos(bool Valor) {
  TKvClientDataSet& E = cdsEntregasProgramadas;
  if (!E.Active() || E.IsEmpty()) return;
  const int Linha = E.RecNo();
  for (E.First(); !E.Eof(); E.Next()) Marca(Valor);
  E.SetRecNo(Linha);
}

void TGeraOrdemProdPrazoEntrega::AlteraQuantidade() {
  TKvClientDataSet& E = cdsEntregasProgramadas;
  if (!E.Active() || E.IsEmpty() || !Marcado()) return;
  long double Quantidade = E.FieldByName("CalcQtdeParaGerar").AsBCD().ParaReal();
  if (!AbreAlteraValor(this, Quantidade, FDecimais, 0, "Quantidade")) return;
  E.Edit();
  E.FieldByName("CalcQtdeParaGerar").SetAsBCD(TDecimal::DeReal(Quantidade, FDecimais));
  E.Post();
}

void TGeraOrdemProdPrazoEntrega::Confirma() {
  TKvClientDataSet& E = cdsEntregasProgramadas;
  if (!E.Active()) return;
  RecriaItensProgramacao(FDestino);
  const int Grade = ChaveDaCaixa(*DBLCBProduto);
  const std::string Coloca = CkColocaEmProducao->Checked() ? "S" : "N";
  for (E.First(); !E.Eof(); E.Next()) {
    if (!Marcado()) continue;
    FDestino.Append();
    FDestino.FieldByName("CalcPkGrade").SetAsInteger(Grade);
    FDestino.FieldByName("CalcPkEntrega").SetAsInteger(E.FieldByName("PK").AsInteger());
    FDestino.FieldByName("CalcPkEntidades").SetValue(E.FieldByName("FK_ENTIDADES").Value());
    FDestino.FieldByName("CalcQuantidade")
        .SetAsBCD(E.FieldByName("CalcQtdeParaGerar").AsBCD());
    FDestino.FieldByName("CalcDataLimite").SetValue(DataOuNula(*EdDataLimite));
    FDestino.FieldByName("CalcPrevisaoInicio").SetValue(DataOuNula(*EdPrevisaoInicio));
    FDestino.FieldByName("CalcPrevisaoEntrega").SetValue(E.FieldByName("DATAPREVISTA").Value());
    FDestino.FieldByName("CalcEmissaoPedido").SetValue(E.FieldByName("DATAEMISSAO").Value());
    FDestino.FieldByName("CalcCodigoItem").SetValue(E.FieldByName("CODIGOITEM").Value());
    FDestino.FieldByName("CalcPedidoVenda").SetValue(E.FieldByName("NUMEROPEDIDOVENDA").Value());
    FDestino.FieldByName("CalcPedidoCliente").SetValue(E.FieldByName("NUMEROPEDIDOCLIENTE").Value());
    FDestino.FieldByName("CalcNome").SetValue(E.FieldByName("NOME").Value());
    FDestino.FieldByName("CalcCodProdCliente").SetValue(E.FieldByName("CODIGOPRODUTOCLIENTE").Value());
    FDestino.FieldByName("CalcColocaEmProducao").SetAsString(Coloca);
    FDestino.Post();
  }
  if (!FDestino.IsEmpty()) SetModalResult(mrOk);
}

void TGeraOrdemProdPrazoEntrega::Cancela() {
  cdsEntregasProgramadas.Close();
  PGeracao->SetEnabled(false);
  PSelecao->SetEnabled(true);
  FocusControl(DBLCBCliente->Edit());
}

void TGeraOrdemProdPrazoEntrega::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    SetModalResult(mrCancel);
    return;
  }
  if (!cdsEntregasProgramadas.Active() || Shift != 0 || ActiveControl() != DBGEntregas) return;
  if (Key == Teclas::VK_SPACE)
    MarcaDesmarca();
  else if (Key == Teclas::VK_ADD)
    MarcaTodos(true);
  else if (Key == Teclas::VK_SUBTRACT)
    MarcaTodos(false);
  else if (Key == Teclas::VK_RETURN)
    AlteraQuantidade();
  else
    return;
  Key = 0;
}

bool AbreGeraOrdemProdPrazoEntrega(TComponent* Dono, TClientDataSet& Destino) {
  TGeraOrdemProdPrazoEntrega Dialogo(Dono, Destino);
  return Dialogo.ShowModal() == mrOk && Destino.Active() && !Destino.IsEmpty();
}
