// The return invoice of a cancelled maintenance quotation: the quotation
// chosen among the cancelled ones whose product was not sent back, the
// transport and message typed, and "&Confirma" building one invoice of the
// product under repair with its taxes and totals, saved with the link on the
// quotation's product row (and the product's serial number) in one server
// transaction; the form is then cleared for the next quotation.
#include "forms/servicos/FaturaOrcManutCancelados.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Lookups.h"
#include "forms/servicos/NotasManutencaoTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Forms.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"

extern const DefinicaoTela FaturaOrcManutCancelados;

namespace NM = NotasManutencao;
namespace RTN = RegrasTotaisNota;

namespace {

void LigaOrcCancelados(TKvClientDataSet& D, TKvSharedConnection& C, const char* Provedor) {
  D.RemoteServer = &C;
  D.ProviderName = Provedor;
}

// The key of the freight type of that code, 0 when none.
int TipoFreteDoCodigo(const char* Codigo) {
  TKvClientDataSet* Tipos = DMKovraLoja() ? &DMKovraLoja()->cdsTipoFrete : nullptr;
  if (!Tipos || !Tipos->Active()) return 0;
  return Tipos->Locate("CODIGO", {TValor::Texto(Codigo)}, 0) ? Tipos->FieldByName("PK").AsInteger() : 0;
}

}  // namespace

TFaturaOrcManutCancelados::TFaturaOrcManutCancelados(TComponent* Dono)
    : TTelaGenerica(Dono, FaturaOrcManutCancelados), FAliquotaSimples([this](TDateTime Emissao) {
        cdsAliquotaIcmsSimples.Close();
        cdsAliquotaIcmsSimples.FetchParams();
        cdsAliquotaIcmsSimples.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
        cdsAliquotaIcmsSimples.Params.ParamByName("dData").Value = TValor::Data(Emissao);
        cdsAliquotaIcmsSimples.Open();
        return cdsAliquotaIcmsSimples.IsEmpty() ? TDecimal()
                                                : cdsAliquotaIcmsSimples.FieldByName("ALIQUOTAICMS").AsBCD();
      }) {
  ShCNotaSaida.ChildName = "DMCadNotaSaida";
  ShCProcedures.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient()) {
    ShCNotaSaida.ParentConnection = &Cliente->SCGeralLoja;
    ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  }
  LigaOrcCancelados(cdsNotaFiscalSaida, ShCNotaSaida, "dspCadNotaSaida");
  LigaOrcCancelados(cdsProdutosEmManutencao, ShCNotaSaida, "dspProdutosEmManutencao");
  LigaOrcCancelados(cdsNumeroSerieItemManut, ShCNotaSaida, "dspNumeroSerieItemManut");
  LigaOrcCancelados(cdsLeEnderecosEntidade, ShCProcedures, "dspLeEnderecosEntidade");
  LigaOrcCancelados(cdsInformacoesProdutoNF, ShCProcedures, "dspInformacoesProdutoNF");
  LigaOrcCancelados(cdsAliquotaIcmsSimples, ShCProcedures, "dspAliquotaIcmsSimples");
  LigaOrcCancelados(cdsBaseRetencaoPisCofins, ShCProcedures, "dspBaseRetencaoPisCofins");
  cdsNotaFiscalSaida.AfterOpen = [this](TClientDataSet& N) {
    cdsItensNotaFiscalSaida.SetDataSetField(&N.FieldByName("QItensNota"));
    cdsEnderecoFaturamento.SetDataSetField(&N.FieldByName("QEnderecosFaturamento"));
    cdsEnderecoEntrega.SetDataSetField(&N.FieldByName("QEnderecoEntrega"));
  };
  EncadeiaEvento(Combo("FK_OrcamentoManutencao").OnAfterDisplayEdits, [this] { OrcamentoEscolhido(); });
  EncadeiaEvento(Combo("FK_TipoFrete").OnAfterDisplayEdits, [this] { TipoFreteEscolhido(); });
  auto& Mensagens = Combo("FK_MensagemPadrao");
  Mensagens.OnCloseUp = [this](TComponent*) { MensagemEscolhida(); };
  EncadeiaEvento(Mensagens.Edit()->OnExit, [this] { MensagemEscolhida(); });
  if (auto* Saida = dynamic_cast<TKvDbEditDate*>(ControleDoCampo("DataSaida")))
    Saida->SetOnValida([this](TComponent*, bool& Valido) {
      if (!ConfereDataSaida()) Valido = false;
    });
  dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  auto& Cancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  Cancela.OnClick = [this](TComponent*) { Close(); };
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0 || Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    Close();
  };
}

TKvDbLookupComboBox& TFaturaOrcManutCancelados::Combo(const char* Campo) {
  return dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(Campo));
}

void TFaturaOrcManutCancelados::LimpaTela() {
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  for (int K = 0; K < P.FieldCount(); ++K) P.Fields(K).Clear();
  for (const char* Campo : {"ValorUnitarioBruto", "ValorFrete", "ValorSeguro", "ValorDespAcessoria", "PesoBruto",
                            "PesoLiquido", "Volumes"})
    P.FieldByName(Campo).SetAsInteger(0);
  if (const int Tipo = TipoFreteDoCodigo("2"); Tipo != 0) P.FieldByName("FK_TipoFrete").SetAsInteger(Tipo);
  TipoFreteEscolhido();
  if (TWinControl* Orcamento = ControleDoCampo("FK_OrcamentoManutencao"); Orcamento && Orcamento->CanFocus())
    FocusControl(Orcamento);
}

void TFaturaOrcManutCancelados::OrcamentoEscolhido() {
  TKvClientDataSet& P = DataSet();
  const TClientDataSet& D = Combo("FK_OrcamentoManutencao").Dados();
  if (!P.EmEdicao() || !D.Active() || D.IsEmpty() || P.FieldByName("FK_OrcamentoManutencao").IsNull()) return;
  P.FieldByName("DescricaoProduto").SetAsString(D.FieldByName("DESCRICAOPRODUTO").AsString());
}

// Freight and insurance are typed only for freight type "1".
void TFaturaOrcManutCancelados::TipoFreteEscolhido() {
  TKvClientDataSet& P = DataSet();
  const TClientDataSet& D = Combo("FK_TipoFrete").Dados();
  const bool Digita = !P.FieldByName("FK_TipoFrete").IsNull() && D.Active() && !D.IsEmpty() &&
                      D.FieldByName("CODIGO").AsString() == "1";
  for (const char* Campo : {"ValorFrete", "ValorSeguro"}) {
    ControleDoCampo(Campo)->SetEnabled(Digita);
    if (!Digita && P.EmEdicao()) P.FieldByName(Campo).SetAsInteger(0);
  }
}

void TFaturaOrcManutCancelados::MensagemEscolhida() {
  auto& Mensagens = Combo("FK_MensagemPadrao");
  const int Chave = ChaveEscolhida(Mensagens);
  TKvClientDataSet& P = DataSet();
  if (Chave == 0 || !P.EmEdicao()) return;
  const TValor Texto = ValorCampoPorPk("MENSAGEMPADRAO", "DESCRICAO", Chave);
  P.FieldByName("FK_MensagemPadrao").Clear();
  Mensagens.AtribuiText("");
  if (Texto.Tipo() != TTipoValor::Texto) return;
  TField& Memo = P.FieldByName("MensagemFiscal");
  Memo.SetAsString(RegrasCabecalhoNota::AcrescentaLinha(Memo.AsString(), Texto.ComoTexto()));
}

bool TFaturaOrcManutCancelados::ConfereDataSaida() {
  auto* Edit = dynamic_cast<TKvDbEditDate*>(ControleDoCampo("DataSaida"));
  if (!Edit || Edit->LeValorData() == TDateTime() || Edit->LeValorData() >= DataFaturamentoAtual()) return true;
  Mensagem("A Data de Saída não pode ser inferior a Data de Emissão da Nota", 1);
  return false;
}

void TFaturaOrcManutCancelados::Confirma() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  const TClientDataSet& D = Combo("FK_OrcamentoManutencao").Dados();
  if (D.FieldByName("CONTROLANUMEROSERIE").AsString() == "S" &&
      Utf8::Apara(D.FieldByName("NUMERODESERIE").AsString()).empty()) {
    Mensagem("Número de Série não definido no Orçamento de Manutenção", 1);
    return;
  }
  bool Gravou = false;
  ExecutaAguardandoMetodo(this, "Gerando Nota Fiscal.", [this, &Gravou] { Gravou = GeraNotasOrcamento(); });
  if (Gravou) LimpaTela();
}

// The earlier invoices of the customer in the series up to the emission (any number).
RTN::TRetencoesAnteriores TFaturaOrcManutCancelados::RetencoesAnteriores(const NM::TNotaManutencao& Nota) {
  TKvClientDataSet& R = cdsBaseRetencaoPisCofins;
  R.Close();
  R.FetchParams();
  R.Params.ParamByName("dEmissaoLimite").Value = TValor::Data(Nota.DataEmissao);
  R.Params.ParamByName("iNotaLimite").Value = TValor::Inteiro32(999999999);
  R.Params.ParamByName("iFk_Serie").Value = TValor::Inteiro32(Nota.FK_SerieNota);
  R.Params.ParamByName("iFk_Cliente").Value = TValor::Inteiro32(Nota.FK_Entidades);
  R.Open();
  if (R.IsEmpty()) return {};
  const auto V = [&R](const char* C) { return R.FieldByName(C).AsBCD(); };
  return {.Base = V("NBASEANTERIOR"),
          .Pis = V("NVALORPISRETIDO"),
          .Cofins = V("NVALORCOFINSRETIDO"),
          .Csll = V("NVALORCSLLRETIDO"),
          .Ir = V("NVALORIRRETIDO")};
}

bool TFaturaOrcManutCancelados::GeraNotasOrcamento() {
  TKvClientDataSet& P = DataSet();
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  const TClientDataSet& D = Combo("FK_OrcamentoManutencao").Dados();
  const int Orcamento = P.FieldByName("FK_OrcamentoManutencao").AsInteger();
  try {
    cdsNotaFiscalSaida.Close();
    cdsNotaFiscalSaida.FetchParams();
    cdsNotaFiscalSaida.Open();
    cdsProdutosEmManutencao.Close();
    cdsProdutosEmManutencao.FetchParams();
    cdsProdutosEmManutencao.Params.ParamByName("iFK_OrcamentoManutencao").Value = TValor::Inteiro32(Orcamento);
    cdsProdutosEmManutencao.Open();
    if (cdsProdutosEmManutencao.IsEmpty()) {
      P.Edit();
      return false;
    }
    NM::TProdutoEmManutencao Produto{.FK_Entidades = D.FieldByName("FK_ENTIDADES").AsInteger(),
                                     .FK_GradeProduto = D.FieldByName("FK_GRADEPRODUTO").AsInteger(),
                                     .CodigoProduto = D.FieldByName("CODIGOPRODUTO").AsString(),
                                     .ControlaNumeroSerie = D.FieldByName("CONTROLANUMEROSERIE").AsString() == "S",
                                     .NumeroDeSerie = D.FieldByName("NUMERODESERIE").AsString()};
    NM::TEscolhasNotas Escolhas;
    NM::TAbaNotaProduto& R = Escolhas.Remessa;
    const auto Dec = [&P](const char* C) { return P.FieldByName(C).AsBCD(); };
    const auto Txt = [&P](const char* C) { return P.FieldByName(C).AsString(); };
    R.Marcada = true;
    R.FK_Transportadora = P.FieldByName("FK_Transportadora").AsInteger();
    R.FK_TipoFrete = P.FieldByName("FK_TipoFrete").AsInteger();
    R.ValorFrete = Dec("ValorFrete");
    R.ValorSeguro = Dec("ValorSeguro");
    R.ValorDespAcessoria = Dec("ValorDespAcessoria");
    R.Marca = Txt("Marca");
    R.Numero = Txt("Numero");
    R.Especie = Txt("Especie");
    R.Placa = Txt("PlacaVeiculo");
    const TClientDataSet& Uf = Combo("FK_EstadoPlaca").Dados();
    if (!P.FieldByName("FK_EstadoPlaca").IsNull() && Uf.Active() && !Uf.IsEmpty())
      R.UFPlaca = Uf.FieldByName("SIGLAESTADOS").AsString();
    R.Mensagem = Txt("MensagemFiscal");
    R.TotalVolumes = Dec("Volumes");
    R.PesoBruto = Dec("PesoBruto");
    R.PesoLiquido = Dec("PesoLiquido");
    if (!P.FieldByName("DataSaida").IsNull()) R.DataSaida = P.FieldByName("DataSaida").AsDateTime();
    R.HoraSaida = Txt("HoraSaida");
    R.DescricaoProduto = Txt("DescricaoProduto");
    R.ValorUnitario = Dec("ValorUnitarioBruto");
    const NM::TParametrosNotas Parametros{
        .FK_Empresas = KvAmbiente().PkEmpresa(),
        .FK_SerieNota = LeSerieNota(),
        .FK_OpNotaFiscalRemessa = CampoConfiguracaoLoja("FK_OpNotaFiscalRemessa").AsInteger(),
        .FK_TabelaPrecoVenda = LeTabelaPreco(),
        .FK_TipoCalculoIcmsDefault = CampoConfiguracaoLoja("FK_TipoCalculoIcmsDefault").AsInteger(),
        .FreteSeguroDespAcessBaseIpi = CampoConfiguracaoLoja("FreteSeguroDespAcessBaseIpi").AsString(),
        .DataEmissao = DataFaturamentoAtual()};
    std::vector<NM::TNotaManutencao> Notas = NM::MontaNotasPedido(
        Produto, {}, Escolhas, Parametros, LeiturasNotasManutencao(cdsInformacoesProdutoNF, cdsLeEnderecosEntidade));
    for (auto& Nota : Notas)
      NM::CalculaTotaisNota(Nota, TotaisNotasManutencao(Nota, FAliquotaSimples,
                                                        [this, &Nota] { return RetencoesAnteriores(Nota); }));
    TDataSetsNotasManutencao Destino{cdsNotaFiscalSaida, cdsItensNotaFiscalSaida, cdsEnderecoFaturamento,
                                     cdsEnderecoEntrega};
    EscreveNotasManutencao(Destino, Notas);
    cdsProdutosEmManutencao.Edit();
    cdsProdutosEmManutencao.FieldByName("FK_NFSRemessa").SetAsInteger(Produto.FK_NFSRemessa);
    cdsProdutosEmManutencao.Post();
    if (cdsNotaFiscalSaida.GravaComTransacao({&cdsProdutosEmManutencao},
                                             [this, &Notas] { GravaNumerosSerieManutencao(cdsNumeroSerieItemManut, Notas); }))
      return true;
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  P.Edit();
  return false;
}

void AbreFaturaOrcManutCancelados(TComponent* Dono) {
  std::unique_ptr<TFaturaOrcManutCancelados> Tela(new TFaturaOrcManutCancelados(Dono));
  if (!VerificaDireito("FaturaOrcManutCancelados", 2)) return;
  if (LeSerieNota() == 0) {
    Mensagem("Série de Nota Fiscal não definida.", 1);
    return;
  }
  if (CampoConfiguracaoLoja("FK_OpNotaFiscalRemessa").AsInteger() == 0) {
    Mensagem("Operação de Nota Fiscal de Remessa não definida.", 1);
    return;
  }
  if (!VerificaDataFaturamento() || !Tela->Abre(0)) return;
  Tela->LimpaTela();
  ExibeModal(*Tela);
}

namespace {

namespace CTF = CamposTela;

DefinicaoCampo NomeadoOrcCanc(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

extern const DefinicaoTela FaturaOrcManutCancelados{
    .Classe = "TFaturaOrcManutCancelados",
    .Caption = "Fatura Orçamentos Cancelados",
    .Rotina = "AbreFaturaOrcManutCancelados",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos =
        {NomeadoOrcCanc(CTF::Lookup("FK_OrcamentoManutencao", "Orçamento", "OrcamentosManutencaoCancelados", true),
                        "DbLCBOrcamento"),
         NomeadoOrcCanc(CTF::Obrigatorio(CTF::Memo("DescricaoProduto", "Produto", 2048, 100)), "MMDescricaoProduto"),
         NomeadoOrcCanc(CTF::Obrigatorio(CTF::Numero("ValorUnitarioBruto", "Valor Unitario", "999.999.999,99")),
                        "ENValorUnitarioBruto"),
         NomeadoOrcCanc(CTF::Lookup("FK_TipoFrete", "Tipo de Frete", "TipoFrete", true), "DBLCBTipoFrete"),
         NomeadoOrcCanc(CTF::Numero("ValorFrete", "Valor Frete", "999.999,99"), "ENValorFrete"),
         NomeadoOrcCanc(CTF::Numero("ValorSeguro", "Valor Seguro", "999.999,99", true), "ENValorSeguro"),
         NomeadoOrcCanc(CTF::Numero("ValorDespAcessoria", "Desp.Acessórias", "999.999,99", true),
                        "ENValorDespAcessoria"),
         NomeadoOrcCanc(CTF::Lookup("FK_Transportadora", "Transportadora", "Transportadoras"), "DbLCBTransportadora"),
         NomeadoOrcCanc(CTF::Maiusculo("PlacaVeiculo", "Placa Veiculo", 8), "ECPlacaVeiculo"),
         NomeadoOrcCanc(CTF::Lookup("FK_EstadoPlaca", "U.F.", "Estados", false, true), "DbLCBUF"),
         NomeadoOrcCanc(CTF::Numero("PesoBruto", "Peso Bruto", "999.999.999,999"), "ENPesoBruto"),
         NomeadoOrcCanc(CTF::Numero("PesoLiquido", "Peso Líquido", "999.999.999,999", true), "ENPesoLiquido"),
         NomeadoOrcCanc(CTF::Numero("Volumes", "Q.Vols", "9999", true), "ENVolumes"),
         NomeadoOrcCanc(CTF::Texto("Especie", "Espécie", 30), "ECEspecie"),
         NomeadoOrcCanc(CTF::Texto("Marca", "Marca", 30, true), "ECMarca"),
         NomeadoOrcCanc(CTF::Texto("Numero", "Numero", 30, true), "ECNumero"),
         NomeadoOrcCanc(CTF::Data("DataSaida", "Data Saída"), "EDDataSaida"),
         NomeadoOrcCanc(CTF::Mascara("HoraSaida", "Hora", 5, "99:99", true), "ECHoraSaida"),
         NomeadoOrcCanc(CTF::Lookup("FK_MensagemPadrao", "Mensagem Fiscal", "MensagemNotaFiscal"),
                        "DbLCBObservacaoFiscal"),
         NomeadoOrcCanc(CTF::Memo("MensagemFiscal", "", 600, 100), "MObservacaoFiscal")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TFaturaOrcManutCancelados(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreFaturaOrcManutCancelados(Dono);
          return 0;
        },
};
