// LayoutTermica: lTermica80mm, the whole boleto along 80 mm roll paper
// (stub on the left, compensation part on the right).
#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/Titulo.h"
#include "boleto/impressao/BoletoFCFortesFr.h"
#include "boleto/impressao/Desenho.h"
#include "boleto/impressao/Layouts.h"

namespace Boletos {

namespace {

using Rel::TAlinhamento;
constexpr double LarguraTermica = 1004;
// The stub's share of the 1004 units. The compensation part is placed and sized from it, so
// widening the stub narrows the other part.
constexpr double LarguraCanhotoTermica = 190;

// Names no QrCode control and sets LadoQrCode to 0. Two names are easy to confuse:
// lTertxtNomeSacado takes the SacadorAval, while the payer's name goes to lTertxtNomePagador.
const TNomesFicha FichaTermica{
    .ImgBanco = "lTerImgBanco", .NumeroBanco = "lTertxtNumeroBanco", .LinhaDigitavel = "lTertxtLinhaDigitavel",
    .LocalPagamento = "lTerlblLocalPagto", .Vencimento = "lTertxtDataVencimento",
    .NomeCedente = "lTertxtNomeCedente", .EndCedente = "lTertxtEndCedente", .CodigoCedente = "lTertxtCodCedente",
    .DataDocumento = "lTertxtDataDocumento", .NumeroDocumento = "lTertxtNumeroDocumento",
    .EspecieDoc = "lTertxtEspecieDoc", .Aceite = "lTertxtAceite", .DataProcessamento = "lTertxtDataProcessamento",
    .NossoNumero = "lTertxtNossoNumero", .UsoBanco = "lTertxtUsoBanco", .Carteira = "lTertxtCarteira",
    .Especie = "lTertxtEspecie", .Quantidade = "lTertxtQuantidade", .ValorDocumento = "ltertxtValorDocumento",
    .Instrucoes = "lTertxtInstrucoes", .NomeSacado = "lTertxtNomePagador", .EndSacado = "lTertxtEndPagador",
    .CpfCnpj = "lTertxtCpfCnpjPagador", .SacadorAval = "lTertxtNomeSacado", .CodigoBarras = "lTertxtCodBarras",
    .TituloCodigoCedente = "Ag./Cód. Ben.", .TituloAutenticacao = "Autent.Mecânica - Ficha de Compensação",
    .LadoQrCode = 0, .Compacta = true};

void MontaCanhotoTermica(Rel::TBanda& B) {
  // The first 14 units are kept for the rotated txtSwHouse80mm label, which leaves W = 176 and
  // ends the stub at 190.
  const double X = 14, W = LarguraCanhotoTermica - X;
  auto& Sw = Texto(B, "txtSwHouse80mm", {}, 0, 0, 12, 280, 7);
  Sw.Rotacao = 90;
  Logo(B, "lTerImgBanco2", X, 0, W, 26);
  double Y = 28;
  Moldura(B, X, Y, W / 2, 20);
  Texto(B, {}, "Parcela", X + 2, Y + 1, 50, 10, 8);
  Texto(B, "lTertxtParcela", {}, X + 2, Y + 9, 36, 11, 9);
  Texto(B, "lTertxtTotPar", {}, X + 38, Y + 9, 36, 11, 9);
  Campo(B, "Vencimento", "lTertxtDataVencimento2", X + W / 2, Y, W / 2, 20, 9, true);
  Campo(B, "Ag./Cód. Ben.", "lTertxtCodCedente2", X, Y += 20, W, 20, 9);
  // The currency is fixed text, set while building, so the field needs no name and the print
  // handler does not touch it.
  Campo(B, "Esp.", {}, X, Y += 20, W / 3, 20, 9).Texto = "R$";
  Campo(B, "(=)Valor do Doc.", "ltertxtValorDocumento2", X + W / 3, Y, 2 * W / 3, 20, 9, true);
  // These three amounts have no names, so no handler can look them up and they print as empty
  // boxes.
  Campo(B, "(-)Desc./Abat.", {}, X, Y += 20, W / 3, 20, 9);
  Campo(B, "(+)Mora/Multa", {}, X + W / 3, Y, W / 3, 20, 9);
  Campo(B, "(=)Valor Cobrado", {}, X + 2 * W / 3, Y, W / 3, 20, 9);
  Campo(B, "Núm. Doc.", "lTertxtNumeroDocumento2", X, Y += 20, W / 2, 20, 9);
  Campo(B, "Nosso Núm.", "lTertxtNossoNumero2", X + W / 2, Y, W / 2, 20, 8);
  Memo(B, "lTerMemoCedente", X, Y += 22, W, 40, 7);
  Texto(B, "lTertxtNomePagador2", {}, X, Y += 40, W, 11, 8);
  Texto(B, "lTertxtCpfCnpjPagador2", {}, X, Y += 11, W, 11, 8);
  Memo(B, "lTertxtOrientacoesBanco", X, Y += 11, W, 24, 7);
  Texto(B, {}, "Recibo do Pagador", X, Y += 26, W, 10, 8, true);
  Texto(B, {}, "Autenticar no Verso", X, Y += 10, W, 10, 8);
}

}  // namespace

void MontaLayoutTermica(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TRelatorio& R = Fr.LayoutTermica;
  R.Papel = Rel::Paisagem({80, 270});
  R.Margens = {2, 2, 2, 0};
  InicioRelatorio(Fr, R, {"txtSwHouse80mm"});
  Rel::TBanda& B = Detalhe(R, "RLBand7", 291);
  B.Quebra = Rel::TQuebraPagina::Depois;
  MontaCanhotoTermica(B);
  // A frame of zero width, which serves as the vertical dotted line between the stub and the
  // compensation part.
  Moldura(B, LarguraCanhotoTermica + 3, 0, 0, 285).Estilo = Rel::TEstiloLinha::Pontilhada;
  // Starts at 196 and is 1004 - 190 - 6 = 808 wide, so it ends exactly at LarguraTermica.
  MontaFicha(B, LarguraCanhotoTermica + 6, 0, LarguraTermica - LarguraCanhotoTermica - 6, FichaTermica);
  // Has to follow MontaFicha, since the label is looked up by name and must already exist.
  Fr.Rotulo("lTertxtLinhaDigitavel").Fonte.Tamanho = Px(16);
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutTermica);
    const TVEZuCedente& C = Fr.Boleto().Cedente;
    TValoresFicha V = ValoresPadrao(Fr, T);
    // Set before PreencheFicha and used again for the stub's lTerMemoCedente, so both parts print
    // the same address.
    V.EndCedente = C.Logradouro + " " + C.NumeroRes + " " + C.Complemento + " " + C.Bairro + " " + C.Cidade +
                   " " + C.UF + " " + C.CEP;
    V.EndSacadorAval.clear();
    PreencheFicha(Fr, T, FichaTermica, V);
    // Done after PreencheFicha so that the blank replaces whatever that call wrote; the bar code
    // width below is set late for the same reason.
    Fr.Rotulo("lTertxtQuantidade").Texto = " ";
    auto& Barras = Fr.Controle<Rel::TCodigoBarras>("lTertxtCodBarras");
    Barras.Largura = 641;

    Fr.LogoBanco(Fr.Controle<Rel::TImagem>("lTerImgBanco2"));
    // Instalment 2 of 12 prints as "002 /" in this label and "012" in the one beside it.
    Fr.Rotulo("lTertxtParcela").Texto = ZerosEsquerda(T.Parcela, 3) + " /";
    Fr.Rotulo("lTertxtTotPar").Texto = ZerosEsquerda(T.TotalParcelas, 3);
    // The stub copies the texts PreencheFicha has just written, so the two parts cannot differ.
    // Run before that call, these five lines would pick up the previous title's values.
    Fr.Rotulo("lTertxtDataVencimento2").Texto = Fr.Rotulo("lTertxtDataVencimento").Texto;
    Fr.Rotulo("lTertxtCodCedente2").Texto = Fr.Rotulo("lTertxtCodCedente").Texto;
    Fr.Rotulo("ltertxtValorDocumento2").Texto = Fr.Rotulo("ltertxtValorDocumento").Texto;
    Fr.Rotulo("lTertxtNumeroDocumento2").Texto = Fr.Rotulo("lTertxtNumeroDocumento").Texto;
    Fr.Rotulo("lTertxtNossoNumero2").Texto = Fr.Rotulo("lTertxtNossoNumero").Texto;
    Fr.Rotulo("lTerMemoCedente").Texto = Fr.LinhaCedente() + " " + V.EndCedente;
    Fr.Rotulo("lTertxtNomePagador2").Texto = T.Sacado.NomeSacado;
    Fr.Rotulo("lTertxtCpfCnpjPagador2").Texto = Fr.DocumentoSacado(T);
    Fr.Rotulo("lTertxtOrientacoesBanco").Texto = Fr.OrientacoesBanco();
  };
}

}  // namespace Boletos
