// LayoutCarneA5: lCarneA5, one title per A5 landscape page (receipt above,
// compensation part below).
#include "boleto/Titulo.h"
#include "boleto/impressao/BoletoFCFortesFr.h"
#include "boleto/impressao/Desenho.h"
#include "boleto/impressao/Layouts.h"

namespace Boletos {

namespace {

using Rel::TAlinhamento;
// Comes to 767 units. The receipt's field grid and the compensation part both stop 12 units short
// of it, at 755, which leaves a strip at the right edge for the rotated txtCA5Sw label.
constexpr double LarguraCarneA5 = 794 - 27;

// Control names shared by MontaFicha, which lays the part out, and PreencheFicha, which fills it,
// so a rename here reaches both. The print handler also spells linhaDigitavel2CA5 out by hand.
// Mind its near twin txtLinhaDigitavel2CA5, which takes the instructions. New entries must keep
// the order in which TNomesFicha declares its fields, as designated initializers require.
const TNomesFicha FichaCarneA5{
    .ImgBanco = "logoBanco2CA5", .NumeroBanco = "txtNumBanco2CA5", .LinhaDigitavel = "linhaDigitavel2CA5",
    .LocalPagamento = "txtLocalPGCA5", .Vencimento = "txtVenc2CA5", .NomeCedente = "txtNomeCedente2CA5",
    .EndCedente = "txtEnderecoCedente2CA5", .CodigoCedente = "txtAgenciaCedente2CA5",
    .DataDocumento = "txtDtDoc2CA5", .NumeroDocumento = "txtNunDoc2CA5", .EspecieDoc = "txtEspecDoc2CA5",
    .Aceite = "txtAceite2CA5", .DataProcessamento = "txtDtProc2CA5", .NossoNumero = "txtNossoNum2CA5",
    .UsoBanco = "txtUsoBanco2CA5", .CIPSempre = "txtCIP2CA5", .Carteira = "txtCarteira2CA5",
    .Especie = "txtEspec2CA5", .Quantidade = "txtQtd2CA5", .ValorMoeda = "txtValor2CA5",
    .ValorDocumento = "txtValDoc2CA5", .Instrucoes = "txtLinhaDigitavel2CA5", .QrCode = "imgQrCodePixCarneA5",
    .Desconto = "txtDesconto2CA5", .MoraMulta = "txtMulta2CA5", .ValorCobrado = "txtValCobrado2CA5",
    .NomeSacado = "txtNomePagador2CA5", .EndSacado = "txtEnderecoPagador2CA5", .CpfCnpj = "txtCPF2CA5",
    .SacadorAval = "txtBenefeciario2CA5", .EndSacadorAval = "txtLogradouro2CA5", .CodigoBaixa = "txtCodBaixa2CA5",
    .CodigoBarras = "txtBarCodeCA5", .NomeTituloInstrucoes = "RLMemo10", .LadoQrCode = 65, .Compacta = true};

// The payer receipt; answers its height.
double MontaReciboCarneA5(Rel::TBanda& B) {
  auto& Sw = Texto(B, "txtCA5Sw", {}, LarguraCarneA5 - 10, 34, 10, 100, 7);
  Sw.Rotacao = 90;
  Logo(B, "logoBanco1CA5", 0, 0, 140, 28);
  Texto(B, "txtNumBanco1CA5", {}, 144, 2, 96, 26, 21, true, TAlinhamento::Centro);
  Texto(B, "linhaDigitavel1CA5", {}, 246, 2, LarguraCarneA5 - 248, 16, 16, false, TAlinhamento::Direita);
  Texto(B, {}, "Recibo do Pagador", 246, 18, LarguraCarneA5 - 248, 12, 11, true, TAlinhamento::Direita);
  // W is 755, split into Esq = 453 and Dir = 302. The right-hand fields are Dir / 2 = 151 wide,
  // except the agency field, which takes the full 302.
  const double W = LarguraCarneA5 - 12, Esq = W * 0.6, Dir = W - Esq;
  constexpr double R = 22;  // one row of the right column
  // The left boxes span two rows of the right column, 2 * 22 = 44, so the borders on both sides
  // meet at 30, 74 and 118.
  Moldura(B, 0, 30, Esq, 2 * R);
  Texto(B, {}, "Pagador:", 2, 31, 60, 10, 8);
  Texto(B, "txtNomePagador1CA5", {}, 45, 31, Esq - 48, 12, 10, true);
  Memo(B, "txtEnderecoPagador1CA5", 3, 44, Esq - 6, 2 * R - 15, 8);
  Campo(B, "CPF / CNPJ", "txtCPF1CA5", Esq, 30, Dir / 2, R, 9);
  Campo(B, "Nosso Número", "txtNossNum1CA5", Esq + Dir / 2, 30, Dir / 2, R, 9);
  Campo(B, "Numero do Documento", "txtNumDoc1CA5", Esq, 30 + R, Dir / 2, R, 9);
  Campo(B, "Vencimento", "txtVenc1CA5", Esq + Dir / 2, 30 + R, Dir / 2, R, 9, true);
  Moldura(B, 0, 30 + 2 * R, Esq, 2 * R);
  Texto(B, {}, "Beneficiário", 2, 31 + 2 * R, 60, 10, 8);
  Texto(B, "txtCedente1CA5", {}, 3, 40 + 2 * R, Esq - 6, 12, 9);
  Texto(B, "txtEnderecoCedente1CA5", {}, 3, 54 + 2 * R, Esq - 6, 12, 8);
  Campo(B, "Valor do Documento", "txtValDoc1CA5", Esq, 30 + 2 * R, Dir / 2, R, 9, true);
  Campo(B, "( = ) Valor Pago", "txtValCobrado1CA5", Esq + Dir / 2, 30 + 2 * R, Dir / 2, R, 9);
  Campo(B, "Agência / Código Beneficiário", "txtAgenciaCedente1CA5", Esq, 30 + 3 * R, Dir, R, 9);
  Texto(B, {}, "Autenticação Mecânica", Esq, 32 + 4 * R, Dir, 10, 8, false, TAlinhamento::Direita);
  // With R = 22 this is 134. The last text starts at 120 and is 10 high, so 4 units stay free
  // below it.
  return 46 + 4 * R;
}

}  // namespace

void MontaLayoutCarneA5(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TRelatorio& R = Fr.LayoutCarneA5;
  R.Papel = Rel::Paisagem(Rel::PapelA5);
  R.Margens = {4, 5, 3, 5};
  InicioRelatorio(Fr, R, {"txtCA5Sw"});
  Rel::TBanda& B = Detalhe(R, "RLBandCarneA5Topo", 510);
  B.Quebra = Rel::TQuebraPagina::Depois;
  // The returned height places what follows: the dotted line at 134 and the compensation part at
  // 140, with 370 of the band's 510 units left for it.
  const double Y = MontaReciboCarneA5(B);
  Linha(B, 0, Y, LarguraCarneA5).Estilo = Rel::TEstiloLinha::Pontilhada;
  MontaFicha(B, 0, Y + 6, LarguraCarneA5 - 12, FichaCarneA5);
  // Runs at print time and finds the controls by name. Fr is captured by reference, so it must
  // stay alive and at the same address for as long as the report can print.
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutCarneA5);
    // V serves both halves: PreencheFicha writes it to the compensation part, and the receipt
    // reuses its addresses, due date and amount, so the two agree. A change made to V after
    // PreencheFicha would reach the receipt alone.
    TValoresFicha V = ValoresPadrao(Fr, T);
    V.Aceite = T.Aceite == acSim ? "S" : "N";
    PreencheFicha(Fr, T, FichaCarneA5, V);
    Fr.Rotulo("linhaDigitavel2CA5").AutoTamanho = false;

    Fr.LogoBanco(Fr.Controle<Rel::TImagem>("logoBanco1CA5"));
    Fr.Rotulo("txtNumBanco1CA5").Texto = Fr.TextoCodigoBanco();
    auto& Linha1 = Fr.Rotulo("linhaDigitavel1CA5");
    Linha1.AutoTamanho = false;
    Linha1.Texto = Fr.LinhaDigitavel(T);
    Fr.Rotulo("txtNomePagador1CA5").Texto = T.Sacado.NomeSacado;
    Fr.Rotulo("txtEnderecoPagador1CA5").Texto = V.EndSacado;
    Fr.Rotulo("txtCPF1CA5").Texto = Fr.DocumentoSacado(T);
    Fr.Rotulo("txtNossNum1CA5").Texto = Fr.NossoNumeroImpresso(T);
    Fr.Rotulo("txtNumDoc1CA5").Texto = T.NumeroDocumento;
    Fr.Rotulo("txtVenc1CA5").Texto = V.Vencimento;
    Fr.Rotulo("txtValDoc1CA5").Texto = V.ValorDocumento;
    Fr.Rotulo("txtValCobrado1CA5").Texto.clear();
    Fr.Rotulo("txtCedente1CA5").Texto = Fr.LinhaCedente();
    Fr.Rotulo("txtEnderecoCedente1CA5").Texto = V.EndCedente;
    Fr.Rotulo("txtAgenciaCedente1CA5").Texto = Fr.AgenciaCodigo(T);
  };
}

}  // namespace Boletos
