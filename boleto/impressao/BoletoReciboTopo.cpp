// BoletoReciboTopo: lReciboTopo, the payer receipt with the delivery reasons
// on top of the compensation part; printed with its designed margins.
#include "boleto/Banco.h"
#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/Titulo.h"
#include "boleto/impressao/BoletoFCFortesFr.h"
#include "boleto/impressao/Desenho.h"
#include "boleto/impressao/Layouts.h"
#include "platform/base/Texto.h"

namespace Boletos {

namespace {

using Rel::TAlinhamento;
constexpr double LarguraReciboTopo = 768;

const TNomesFicha FichaReciboTopo{
    .ImgBanco = "imgBancoRecTop1", .NumeroBanco = "txtNumeroBancoRecTop1",
    .LinhaDigitavel = "txtLinhaDigitavelRecTop", .LocalPagamento = "txtLocalPagamentoRecTop1",
    .Vencimento = "txtDataVencimentoRecTop1", .NomeCedente = "txtNomeCedenteRecTop1",
    .EndCedente = "txtEndCedenteRecTop1", .CodigoCedente = "txtCodigoCedenteRecTop1",
    .DataDocumento = "txtDataDocumentoRecTop1", .NumeroDocumento = "txtNumeroDocumentoRecTop1",
    .EspecieDoc = "txtEspecieDocRecTop1", .Aceite = "txtAceiteRecTop1",
    .DataProcessamento = "txtDataProcessamentoRecTop1", .NossoNumero = "txtNossoNumeroRecTop1",
    .UsoBanco = "txtUsoBancoRecTop1", .NumeroCIP = "2", .Carteira = "txtCarteiraRecTop1",
    .Especie = "txtEspecieRecTop1", .Quantidade = "txtQuantidadeRecTop1", .ValorMoeda = "txtValorMoedaRecTop1",
    .ValorDocumento = "txtValorDocumentoRecTop1", .Instrucoes = "mIntrucoesRecTop1",
    .QrCode = "imgQrCodePixReciboTopo", .Desconto = "txtDescontoRecTop1", .MoraMulta = "txtMoraMultaRecTop1",
    .ValorCobrado = "txtValorCobradoRecTop1", .NomeSacado = "txtNomeSacadoRecTop1",
    .EndSacado = "txtEnderecoSacadoRecTop1", .CidadeSacado = "txtCidadeSacadoRecTop1",
    .CpfCnpj = "txtCpfCnpjSacadoRecTop1", .SacadorAval = "txtSacadorAvalistaRecTop1",
    .CodigoBaixa = "txtCodigoBaixaRecTop1", .Referencia = "txtReferenciaRecTop1",
    .CodigoBarras = "imgBarrasRecTop1",
    .TituloInstrucoes =
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)",
    .NomeTituloEspecie = "RLLabel115", .NomeTituloQuantidade = "RLLabel117", .NomeTituloDesconto = "RLLabel124",
    .Compacta = true};

// The payer receipt; answers its height.
double MontaReciboTopo(Rel::TBanda& B) {
  Logo(B, "imgBancoRecTop", 0, 0, 140, 30);
  Texto(B, "txtNumeroBancoRecTop", {}, 144, 2, 96, 28, 29, true, TAlinhamento::Centro);
  Texto(B, "txtLinhaDigitavelRecTopRecPag", {}, 246, 4, LarguraReciboTopo - 248, 14, 15, false, TAlinhamento::Direita);
  Texto(B, {}, "Recibo do pagador", 246, 18, LarguraReciboTopo - 248, 12, 11, true, TAlinhamento::Direita);
  const double Esq = 520, Dir = LarguraReciboTopo - Esq;
  Campo(B, "Beneficiário", "txtNomeCedenteRecTop", 0, 31, Esq, 24, 10);
  Campo(B, "Agencia / Codigo Beneficiário", "txtCodigoCedenteRecTop", Esq, 31, Dir, 24, 10);
  MotivosNaoEntrega(B, 0, 55, Esq, "Motivo de não entrega. (Para uso da empresa entregadora)");
  Campo(B, "Pagador", "txtNomeSacadoRecTop", Esq, 55, Dir, 24, 10, true);
  Campo(B, "Nosso Número", "txtNossoNumeroRecTop", Esq, 79, Dir, 20, 10);
  Campo(B, "Vencimento", "txtDataVencimentoRecTop", 0, 119, 130, 24, 10);
  Campo(B, "Número do Documento", "txtNumeroDocumentoRecTop", 130, 119, 150, 24, 10);
  Campo(B, "Espécie", "txtEspecieRecTop", 280, 119, 60, 24, 10);
  Campo(B, "Valor do Documento", "txtValorDocumentoRecTop", 340, 119, 180, 24, 10);
  CampoMemo(B, "Para uso do banco", "txtOrientacoesBancoRecTop1", Esq, 99, Dir, 44, 8);
  Moldura(B, 0, 143, LarguraReciboTopo, 30);
  Texto(B, {}, "Recebemos o Título / Ausente", 2, 145, 180, 12, 9);
  Texto(B, {}, "com as caracteristícas acima", 2, 157, 180, 12, 9);
  Moldura(B, 200, 143, 0, 30);
  Texto(B, {}, "Data", 202, 144, 60, 10, 8);
  Moldura(B, 330, 143, 0, 30);
  Texto(B, {}, "Assinatura", 332, 144, 80, 10, 8);
  Texto(B, "txtSwHouseReciboTopo", {}, 0, 175, 400, 10, 7);
  return 186;
}

}  // namespace

void MontaBoletoReciboTopo(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TRelatorio& R = Fr.BoletoReciboTopo;
  R.Papel = Rel::PapelA4;
  R.Margens = {4, 5, 3, 5};
  InicioRelatorio(Fr, R, {"txtSwHouseReciboTopo", "txtSwHouseCarne"}, false);
  Rel::TBanda& B = Detalhe(R, "RLBand5", 519);
  const double Y = MontaReciboTopo(B);
  Linha(B, 0, Y, LarguraReciboTopo);
  MontaFicha(B, 0, Y + 6, LarguraReciboTopo, FichaReciboTopo);
  Corte(B, LarguraReciboTopo);
  Fr.Rotulo("txtEndCedenteRecTop1").Fonte.Tamanho = 7;
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.BoletoReciboTopo);
    TValoresFicha V = ValoresPadrao(Fr, T);
    const TVEZuCedente& C = Fr.Boleto().Cedente;
    const TVEZuSacado& S = T.Sacado;
    V.ValorDocumento = Fr.Dinheiro(T.ValorDocumento(), false);
    V.EndCedente = C.Logradouro + " " + C.NumeroRes + " " + C.Complemento + " " + C.Bairro + " " + C.Cidade +
                   " " + C.UF + " " + C.CEP;
    V.DataProcessamento = Fr.Data(T.DataProcessamento);
    V.Carteira = T.Carteira();
    if (Fr.Boleto().Banco.Numero() == 1 && !Utf8::Apara(C.Modalidade).empty())
      V.Carteira += "/" + std::to_string(NumeroOuZero(C.Modalidade));
    V.EndSacado = S.Logradouro + " " + S.Numero + " " + S.Complemento + " " + S.Bairro;
    V.CidadeSacado = S.CEP + " " + S.Cidade + " " + S.UF;
    V.SacadorAval = S.PegaNomeAvalista();
    V.MargemBarras = true;
    PreencheFicha(Fr, T, FichaReciboTopo, V);

    Fr.LogoBanco(Fr.Controle<Rel::TImagem>("imgBancoRecTop"));
    Fr.Rotulo("txtNumeroBancoRecTop").Texto = Fr.TextoCodigoBanco();
    Fr.Rotulo("txtLinhaDigitavelRecTopRecPag").Texto = Fr.LinhaDigitavel(T);
    Fr.Rotulo("txtNomeCedenteRecTop").Texto = Fr.LinhaCedente();
    Fr.Rotulo("txtCodigoCedenteRecTop").Texto = Fr.AgenciaCodigo(T);
    Fr.Rotulo("txtNomeSacadoRecTop").Texto = S.NomeSacado;
    Fr.Rotulo("txtNossoNumeroRecTop").Texto = Fr.NossoNumeroImpresso(T);
    Fr.Rotulo("txtDataVencimentoRecTop").Texto = Fr.Vencimento(T);
    Fr.Rotulo("txtNumeroDocumentoRecTop").Texto = T.NumeroDocumento;
    Fr.Rotulo("txtEspecieRecTop").Texto = T.EspecieDoc;
    Fr.Rotulo("txtValorDocumentoRecTop").Texto = V.ValorDocumento;
    Fr.Rotulo("txtOrientacoesBancoRecTop1").Texto = Fr.OrientacoesBanco();
  };
  Detalhe(R, "RLBand9", 16);
}

}  // namespace Boletos
