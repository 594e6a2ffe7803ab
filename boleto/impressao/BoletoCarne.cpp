// BoletoCarne: the booklet of lCarne, one band per title with the payer stub
// beside the compensation part.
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
constexpr double LarguraCanhotoCarne = 140;
constexpr double LarguraCarne = 756;

const TNomesFicha FichaCarne{
    .ImgBanco = "imgBancoCarne", .NumeroBanco = "txtNumeroBanco", .LinhaDigitavel = "txtLinhaDigitavelCarne",
    .LocalPagamento = "txtLocal", .Vencimento = "txtVencCarne2", .NomeCedente = "txtNomeCedente",
    .EndCedente = "txtEndCedenteCarne", .CodigoCedente = "txtCodCedenteCarne2", .DataDocumento = "txtDataDocto",
    .NumeroDocumento = "txtNumeroDocto", .EspecieDoc = "txtEspecieDoc", .Aceite = "txtAceite",
    .DataProcessamento = "txtDataProces", .NossoNumero = "txtNossoNumCan", .UsoBanco = "txtUsoBanco",
    .NumeroCIP = "4", .Carteira = "txtCarteira", .ValorDocumento = "txtValorCar", .Instrucoes = "mIntrucoes",
    .QrCode = "imgQRCodePixCarne", .NomeSacado = "txtNomeSacado", .EndSacado = "mmEndSacadoCarne",
    .CpfCnpj = "txtCPFCarne2", .SacadorAval = "mmNomeSacadorAval4", .CodigoBarras = "imgBarrasCarne",
    .TituloCodigoCedente = "Agência / Código Beneficiario", .TituloAutenticacao = "Autenticação Mecânica - Ficha de Compensação",
    .NomeTituloEspecie = "RLLabel39", .NomeTituloQuantidade = "RLLabel41", .NomeTituloInstrucoes = "RLLabel123",
    .NomeTituloDesconto = "RLLabel43", .LadoQrCode = 70, .EspecieFixa = true, .Compacta = true};

void MontaCanhotoCarne(Rel::TBanda& B) {
  const double W = LarguraCanhotoCarne;
  Logo(B, "ImgLoja", 0, 0, W, 28);
  double Y = 30;
  Moldura(B, 0, Y, W, 22);
  Texto(B, {}, "Parcela", 2, Y + 1, 60, 10, 8);
  Texto(B, "txtParcela", {}, 4, Y + 9, 40, 12, 10);
  Texto(B, "txtTotPar", {}, 44, Y + 9, 40, 12, 10);
  Campo(B, "Vencimento", "txtVencCanhoto", 0, Y += 22, W, 22, 10, true, TAlinhamento::Direita);
  Campo(B, "Agência / Código Beneficiário", "txtCodCedenteCarne", 0, Y += 22, W, 22, 9, false,
        TAlinhamento::Direita);
  Campo(B, "Espécie", {}, 0, Y += 22, W / 2, 22, 9).Texto = "R$";
  Campo(B, "Quantidade", {}, W / 2, Y, W / 2, 22, 9);
  Campo(B, "( = ) Valor do Documento", "txtValorCarne", 0, Y += 22, W, 22, 10, true, TAlinhamento::Direita);
  Campo(B, "( - ) Desconto / Abatimento", {}, 0, Y += 22, W, 20, 9);
  Campo(B, "( + ) Mora / Multa", {}, 0, Y += 20, W, 20, 9);
  Campo(B, "( = ) Valor Cobrado", {}, 0, Y += 20, W, 20, 9);
  Campo(B, "Número Documento", "txtNumeroDocumentoCarne", 0, Y += 20, W, 22, 9);
  Campo(B, "Nosso Número", "txtNossoNumeroCarne", 0, Y += 22, W, 22, 9);
  Y += 22;
  Memo(B, "memoEndCedenteCarne", 0, Y, W, 30, 7);
  Memo(B, "txtNomeSacadoCarne", 0, Y += 30, W, 12, 8);
  Texto(B, "txtCPF", {}, 0, Y += 12, W, 10, 8);
  Memo(B, "txtOrientacoesBancoCarne", 0, Y += 10, W, 14, 7);
  Texto(B, {}, "Recibo do Pagador", 0, Y += 14, W, 10, 8, true);
  Texto(B, {}, "Autenticar no Verso", 0, Y += 10, W, 10, 8);
  Texto(B, "txtSwHouseCarne", {}, 0, Y += 10, W, 10, 7);
}

}  // namespace

void MontaBoletoCarne(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TRelatorio& R = Fr.BoletoCarne;
  R.Papel = Rel::PapelA4;
  R.Margens = {5, 2, 5, 0};
  InicioRelatorio(Fr, R, {"txtSwHouseReciboTopo", "txtSwHouseCarne"});
  Rel::TBanda& B = Detalhe(R, "RLBand3", 358);
  MontaCanhotoCarne(B);
  Moldura(B, LarguraCanhotoCarne + 4, 0, 0, 340).Estilo = Rel::TEstiloLinha::Pontilhada;
  MontaFicha(B, LarguraCanhotoCarne + 8, 0, LarguraCarne - LarguraCanhotoCarne - 8, FichaCarne);
  Corte(B, LarguraCarne);
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.BoletoCarne);
    TValoresFicha V = ValoresPadrao(Fr, T);
    const TVEZuCedente& C = Fr.Boleto().Cedente;
    const TVEZuSacado& S = T.Sacado;
    const TVEZuSacadoAvalista& A = S.SacadoAvalista;
    V.ValorDocumento = Fr.Dinheiro(T.ValorDocumento(), false);
    V.EndCedente = C.Logradouro + " " + C.NumeroRes + " " + C.Complemento + " " + C.Bairro + " " + C.Cidade +
                   " " + C.UF + " " + C.CEP;
    V.EndSacado = S.Logradouro + "," + S.Numero + ", " + S.Complemento + ", " + S.Bairro + ", " + S.Cidade +
                  "- " + S.UF + "- " + S.CEP;
    if (!A.NomeAvalista.empty())
      V.SacadorAval += " " + A.Logradouro + " " + A.Numero + " " + A.Complemento + " - " + A.Bairro + ", " +
                       A.Cidade + " / " + A.UF + " - " + A.CEP;
    PreencheFicha(Fr, T, FichaCarne, V);

    Fr.LogoBanco(Fr.Controle<Rel::TImagem>("ImgLoja"));
    Fr.Rotulo("txtParcela").Texto = ZerosEsquerda(T.Parcela, 3) + " /";
    Fr.Rotulo("txtTotPar").Texto = ZerosEsquerda(T.TotalParcelas, 3);
    Fr.Rotulo("txtVencCanhoto").Texto = Fr.Vencimento(T);
    Fr.Rotulo("txtCodCedenteCarne").Texto = Fr.AgenciaCodigo(T);
    Fr.Rotulo("txtValorCarne").Texto = V.ValorDocumento;
    Fr.Rotulo("txtNumeroDocumentoCarne").Texto = T.NumeroDocumento;
    Fr.Rotulo("txtNossoNumeroCarne").Texto = Fr.NossoNumeroImpresso(T);
    Fr.Rotulo("memoEndCedenteCarne").Texto = "Beneficiário: " + C.Nome + " - " + C.Logradouro + " " +
                                             C.NumeroRes + " " + C.Complemento + " " + C.Bairro + " " + C.Cidade +
                                             " " + C.UF + " " + C.CEP + " " + Fr.RotuloDocumentoCedente() +
                                             C.CNPJCPF();
    Fr.Rotulo("txtNomeSacadoCarne").Texto = "Pagador: " + S.NomeSacado;
    Fr.Rotulo("txtCPF").Texto = "CPF/CNPJ: " + Fr.DocumentoSacado(T);
    Fr.Rotulo("txtOrientacoesBancoCarne").Texto = Fr.OrientacoesBanco();
  };
}

}  // namespace Boletos
