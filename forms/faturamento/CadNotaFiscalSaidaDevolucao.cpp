// The invoice that gives back goods of incoming invoices: the incoming items
// picked in the return selection become the invoice's items, each tied to
// the item it gives back, with the incoming invoices' references, export
// keys, volumes and weights.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/EntradaControlesNota.h"
#include "forms/faturamento/GeraNFSaidaPorNFEntrada.h"
#include "forms/faturamento/SelDevolucaoNSEntrada.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

// The deletions of the generation leave the selection as it is.
class TLimpandoItensNota {
public:
  explicit TLimpandoItensNota(TCadNotaFiscalSaida& Nota) : T(Nota) { T.ExcluiItemEntradaDevolvido = false; }
  ~TLimpandoItensNota() { T.ExcluiItemEntradaDevolvido = true; }
  TLimpandoItensNota(const TLimpandoItensNota&) = delete;
  TLimpandoItensNota& operator=(const TLimpandoItensNota&) = delete;

private:
  TCadNotaFiscalSaida& T;
};

}  // namespace

void TCadNotaFiscalSaida::SelecionaItensDevolucao() {
  TKvClientDataSet& Selecao = cdsItensNotasEntrada();
  RecriaCdsMemoria(Selecao);
  if (!AbreSelDevolucaoNSEntrada(this, ParteOperacao(), Selecao, DataSet().FieldByName("PK").AsInteger())) return;
  TLimpandoItensNota Limpando(*this);
  ApagaTodosRegistros(cdsItensNotaFiscalSaida);
  ApagaTodosRegistros(cdsTitulosReceber());
  auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_ENTIDADES"));
  if (Selecao.IsEmpty()) {
    HabilitaEdicao(Cliente, true);
    return;
  }
  HabilitaEdicao(Cliente, false);
  Selecao.First();
  DataSet().FieldByName("FK_ENTIDADES").SetAsInteger(Selecao.FieldByName("CalcPkFornecedor").AsInteger());
  if (Cliente) Cliente->AtualizaExibicao();
  if (const auto& Enderecos = RotinasNotaSaida().CarregaEnderecosEntidade) Enderecos(*this);
  GeraItensPelasNotasEntrada();
  TotalizaNota(false, false, false);
}

// "Por Nota Fiscal de Entrada": a new invoice with the operation and the
// customer of the selection, its items built from it, and its goods scaled
// to the total typed.
void TCadNotaFiscalSaida::PorNotaFiscaldeEntrada1Click() {
  TKvClientDataSet& Selecao = cdsItensNotasEntrada();
  RecriaCdsMemoria(Selecao);
  TDecimal Total;
  if (!AbreGeraNFSaidaPorNFEntrada(this, Total, Selecao, 0)) return;
  ClicaNaNota(*this, *Barra().BotaoInclue());
  if (!DataSet().EmEdicao()) return;
  {
    TLimpandoItensNota Limpando(*this);
    ApagaTodosRegistros(cdsItensNotaFiscalSaida);
    ApagaTodosRegistros(cdsTitulosReceber());
  }
  Selecao.First();
  const int Operacao = Selecao.IsEmpty() ? 0 : Selecao.FieldByName("CalcFK_OpNotaFiscal").AsInteger();
  const int Cliente = Selecao.IsEmpty() ? 0 : Selecao.FieldByName("CalcPkFornecedor").AsInteger();
  auto& LookupOperacao = dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, "DbLCBOpNotaFiscal"));
  auto& LookupCliente = dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, "DbLCBCliente"));
  DataSet().FieldByName("FK_OPNOTAFISCAL").SetAsInteger(Operacao);
  LookupOperacao.AtualizaExibicao();
  EhOperacaoDevolucao = FinalidadeOperacao() == 4;
  // Entered with its value, the operation's exit applies it as unchanged:
  // no question, no items cleared, no return selection.
  FocusControl(LookupOperacao.Edit());
  FocusControl(LookupCliente.Edit());
  DataSet().FieldByName("FK_ENTIDADES").SetAsInteger(Cliente);
  LookupCliente.AtualizaExibicao();
  FocusControl(LookupOperacao.Edit());
  if (const auto& Enderecos = RotinasNotaSaida().CarregaEnderecosEntidade) Enderecos(*this);
  GeraItensPelasNotasEntrada();
  TotalizaNota(false, false, false);
  if (Total.EhZero()) return;
  RepartePrecoPorTotal(Total);
  TotalizaNota(true, false, false);
}

void TCadNotaFiscalSaida::GeraItensPelasNotasEntrada() {
  TKvClientDataSet& S = cdsItensNotasEntrada();
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const auto C = [&S](const char* Campo) -> const TField& { return S.FieldByName(Campo); };
  const auto Soma = [&N](const char* Campo, long double Valor) {
    N.FieldByName(Campo).SetAsFloat(N.FieldByName(Campo).AsFloat() + Valor);
  };
  // The incoming invoices' volume texts joined with ", "; an empty one adds nothing.
  const auto Junta = [&N](const char* Campo, const std::string& Texto) {
    if (Texto.empty()) return;
    const std::string Atual = N.FieldByName(Campo).AsString();
    N.FieldByName(Campo).SetAsString(Atual.empty() ? Texto : Atual + ", " + Texto);
  };
  const bool Exterior = LocalCliente().Pais != 1;
  S.SetIndexFieldNames("CalcPkNotaEntrada");
  int Nota = 0;
  for (S.First(); !S.Eof(); S.Next()) {
    const std::string Chave = RetiraCaracteres(C("CalcChaveNFe").AsString(), ". ");
    if (C("CalcPkNotaEntrada").AsInteger() != Nota) {
      Nota = C("CalcPkNotaEntrada").AsInteger();
      N.FieldByName("TOTALVOLUMES").SetAsInteger(N.FieldByName("TOTALVOLUMES").AsInteger() +
                                                 C("CalcTotalVolumes").AsInteger());
      Soma("TOTALPESOBRUTO", C("CalcPesoBruto").AsFloat());
      Soma("TOTALPESOLIQUIDO", C("CalcPesoLiquido").AsFloat());
      Junta("ESPECIECOMPLEMENTO", C("CalcEspecieVolume").AsString());
      Junta("MARCACOMPLEMENTO", C("CalcMarcaVolume").AsString());
      Junta("NUMEROCOMPLEMENTO", C("CalcNumeroVolume").AsString());
      if (!Chave.empty()) {
        TKvClientDataSet& R = cdsNFsRefManual();
        R.Append();
        R.FieldByName("NUMERONOTA").SetAsInteger(C("CalcCodigoNota").AsInteger());
        R.FieldByName("SERIENF").SetAsString(C("CalcSerieNota").AsString());
        R.FieldByName("MODELONF").SetAsString(C("CalcModeloNota").AsString());
        R.FieldByName("DATAEMISSAO").SetValue(C("CalcDataEmissao").Value());
        R.FieldByName("VALORTOTALNOTA").SetAsFloat(C("CalcValorTotal").AsFloat());
        R.FieldByName("CHAVENFE").SetAsString(C("CalcChaveNFe").AsString());
        R.Post();
      }
    }
    I.Append();
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(C("CalcFK_GradeProduto").AsInteger());
    I.FieldByName("FK_UNIDADEMEDIDA").SetValue(C("CalcFK_UnidadeMedida").Value());
    I.FieldByName("CLASSIFICACAOIPI").SetAsString(C("CalcClassificacaoIpi").AsString());
    I.FieldByName("QUANTIDADEITEM").SetAsFloat(C("CalcQuantidade").AsFloat());
    I.FieldByName("VALORUNITARIO").SetAsFloat(C("CalcValorUnitario").AsFloat());
    I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(C("CalcValorUnitario").AsFloat());
    I.FieldByName("DESCRICAOPRODUTO").SetAsString(C("CalcDescricaoProduto").AsString());
    for (const char* Campo :
         {"FK_SITUACAOTRIBUTARIAIPI", "FK_ENQUADRAMENTOIPI", "ALIQUOTAIPI", "FK_SITUACAOTRIBUTARIAICMS", "ALIQUOTAICMS",
          "REDUCAOICMS", "PERCENTUALDESCONTO", "BASEICMSSUBSTTRIB", "VALORICMSSUBSTTRIB", "ALIQUOTAICMSSUBSTTRIB",
          "REDUCAOICMSSUBSTTRIB", "IVASUBSTTRIB", "FK_ORIGEMMERCADORIA", "FK_UNIDADETRIBUTAVEL", "QUANTIDADETRIBUTAVEL",
          "VALORUNITARIOTRIBUTAVEL"})
      I.FieldByName(Campo).SetValue(S.FieldByName(std::string("Calc") + Campo).Value());
    CarregaDadosProdutoItem(false, false, true);
    CalculaPesoItem();
    CalculaValorTotalItem();
    I.Post();
    RecalculaImpostosItemGravando();
    const int Item = I.FieldByName("PK").AsInteger();
    cdsItensDevolvidos.Append();
    cdsItensDevolvidos.FieldByName("FK_ITENSNOTASAIDA").SetAsInteger(Item);
    cdsItensDevolvidos.FieldByName("FK_ITENSNOTAENTRADA").SetAsInteger(C("CalcPkItensNota").AsInteger());
    cdsItensDevolvidos.FieldByName("QUANTIDADE").SetAsFloat(C("CalcQuantidade").AsFloat());
    cdsItensDevolvidos.Post();
    if (Exterior && !Chave.empty()) {
      cdsItensNotaExportacao.Append();
      cdsItensNotaExportacao.FieldByName("CHAVENFE").SetAsString(C("CalcChaveNFe").AsString());
      cdsItensNotaExportacao.Post();
    }
  }
  I.First();
}

namespace DevolucaoNotaSaida {

void SelecionaItensDevolucao(TCadNotaFiscalSaida& Tela) { Tela.SelecionaItensDevolucao(); }

}  // namespace DevolucaoNotaSaida
