// LayoutServicos: the service-provider layout of lPrestaServicos (a receipt
// with the title's details, then the compensation part).
#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/Titulo.h"
#include "boleto/impressao/BoletoFCFortesFr.h"
#include "boleto/impressao/Desenho.h"
#include "boleto/impressao/Layouts.h"

namespace Boletos {

namespace {

using Rel::TAlinhamento;
// Shared by both bands, so the receipt and the compensation part line up at the right edge.
constexpr double LarguraServicos = 768;

// Names the controls of the compensation part for MontaFicha and PreencheFicha. It has no entry
// for the assignor's address or for the SacadorAval, and the print handler sets neither. The
// receipt's controls carry Top in most of their names; without it, as in txtValorCobradoServicos,
// the control usually belongs to this table.
const TNomesFicha FichaServicos{
    .ImgBanco = "imgBancoServicos", .NumeroBanco = "txtNumeroBancoServicos",
    .LinhaDigitavel = "txtLinhaDigitavelServicos", .LocalPagamento = "txtLocalPagamentoServicos",
    .Vencimento = "txtDataVencimentoServicos", .NomeCedente = "txtNomeCedenteServicos",
    .CodigoCedente = "txtCodigoCedenteServicos", .DataDocumento = "txtDataDocumentoServicos",
    .NumeroDocumento = "txtNumeroDocumentoServicos", .EspecieDoc = "txtEspecieDocServicos",
    .Aceite = "txtAceiteServicos", .DataProcessamento = "txtDataProcessamentoServicos",
    .NossoNumero = "txtNossoNumeroServicos", .UsoBanco = "txtUsoBancoServicos",
    .Carteira = "txtCarteiraServicos", .Especie = "txtEspecieServicos", .Quantidade = "txtQuantidadeServicos",
    .ValorMoeda = "txtValorServicos", .ValorDocumento = "txtValorDocumentoServicos",
    .Instrucoes = "txtInstrucoesServicos", .QrCode = "imgQrCodePixServicos",
    .Desconto = "txtValorDescontoServicos", .MoraMulta = "txtValorMoraMultaServicos",
    .OutrosAcrescimos = "txtOutrosAcrescimosServicos", .ValorCobrado = "txtValorCobradoServicos",
    .NomeSacado = "txtNomeSacadoServicos", .EndSacado = "txtEnderecoSacadoServicos",
    .CidadeSacado = "txtCidadeSacadoServicos", .CpfCnpj = "txtCPFCNPJSacadoServicos",
    .CodigoBaixa = "txtCodigoBaixaServicos", .Referencia = "txtReferenciaServicos",
    .CodigoBarras = "imgCodigoBarraServicos", .TituloCodigoCedente = "Agência / Código Cedente",
    .TituloInstrucoes = "Instruções - Texto de responsabilidade do beneficiario.",
    .TituloAutenticacao = "Autenticação - Ficha de Compensação"};

// Builds the upper band with a running Y that moves down as rows are added. Where Y += sits inside
// an argument list, Y is used just once in that call, because C++ does not fix the order in which
// arguments are evaluated. Keep to that when adding rows.
void MontaReciboServicos(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutServicos, "RLBandServicosTopo", 703);
  Logo(B, "imgBancoTopServicos", 0, 0, 140, 30);
  Texto(B, "txtNumeroBancoTopServicos", {}, 144, 2, 96, 28, 29, true, TAlinhamento::Centro);
  Texto(B, {}, "Logo da Empresa", LarguraServicos - 150, 10, 150, 14, 9, false, TAlinhamento::Centro);
  // Laid over the same 150 units as the caption created just before it, so the order of the two
  // calls decides which one is on top.
  Logo(B, "imgLogoEmpresaServicos", LarguraServicos - 150, 0, 150, 40);
  Texto(B, {}, "Recibo do Pagador", 240, 10, 300, 20, 16, true, TAlinhamento::Centro);
  const double Esq = 560, Dir = LarguraServicos - Esq;
  double Y = 44;
  Moldura(B, 0, Y, LarguraServicos, 40);
  Texto(B, {}, "Beneficiário", 2, Y + 1, 100, 10, 8);
  Texto(B, "txtNomeCedenteTopServicos", {}, 3, Y + 10, LarguraServicos - 6, 13, 10, true);
  Memo(B, "txtEnderecoCedenteTopServicos", 3, Y + 23, LarguraServicos - 6, 16, 9);
  // Moves Y from 44 to 84, directly under the first box, so the two frames share a border.
  Moldura(B, 0, Y += 40, LarguraServicos, 40);
  Texto(B, {}, "Pagador", 2, Y + 1, 100, 10, 8);
  Texto(B, "txtNomeSacadoTopServicos", {}, 3, Y + 10, LarguraServicos - 6, 13, 10, true);
  Memo(B, "txtEnderecoSacadoTopServicos", 3, Y + 23, LarguraServicos - 6, 16, 9);
  // Y is now 124. The due date beside it reuses the value without adding to it, which keeps both
  // fields on one row.
  CampoMemo(B, "Local de Pagamento", "txtLocalPagamentoTopServicos", 0, Y += 40, Esq, 26, 9);
  Campo(B, "Vencimento", "txtDataVencimentoTopServicos", Esq, Y, Dir, 26, 11, true, TAlinhamento::Direita);
  const double W = Esq / 4;
  Y += 26;
  Campo(B, "Data do Documento", "txtDataDocumentoTopServicos", 0, Y, W, 24, 10);
  Campo(B, "Número do Documento", "txtNumeroDocumentoTopServicos", W, Y, W, 24, 10);
  Campo(B, "Espécie Doc.", "txtEspecieDocTopServicos", 2 * W, Y, W, 24, 10);
  Campo(B, "Carteira", "txtCarteiraTopServicos", 3 * W, Y, W, 24, 10);
  Campo(B, "Agencia / Codigo Beneficiário", "txtCodigoCedenteTopServicos", Esq, Y, Dir, 24, 10, false,
        TAlinhamento::Direita);
  // From here the right column goes down alone in steps of 24: 174 for this field, 198 for the
  // amount, and so on to 342 for the processing date.
  Campo(B, "Nosso Número", "txtNossoNumeroTopServicos", Esq, Y += 24, Dir, 24, 10, false, TAlinhamento::Direita);
  Campo(B, "Valor do Documento", "txtValorDocumentoTopServicos", Esq, Y += 24, Dir, 24, 10, true,
        TAlinhamento::Direita);
  // Y is 198 at this point, so Y - 24 puts the memo at 174, level with Nosso Número. The line
  // depends on its place between the increments: moved below the next field, it would start 24
  // units lower.
  CampoMemo(B, "Detalhamento do Boleto:", "txtDetalhamentoServicos", 0, Y - 24, Esq, 400, 10);
  Campo(B, "( - ) Desconto / Abatimento", "txtDescontoTopServicos", Esq, Y += 24, Dir, 24, 10, false,
        TAlinhamento::Direita);
  Campo(B, "( + ) Mora / Multa / Juros", "txtMultaTopServicos", Esq, Y += 24, Dir, 24, 10);
  Campo(B, "( = ) Valor Cobrado", "txtValorCobradoTopServicos", Esq, Y += 24, Dir, 24, 10);
  // Repeats a field from the row above. Controls are found by name, so the copy needs its own,
  // ending in 2, and the handler has to fill both.
  Campo(B, "Data do Documento", "txtDataDocumentoTopServicos2", Esq, Y += 24, Dir, 24, 10);
  Campo(B, "Número do Documento", "txtNumeroDocumentoTopServicos2", Esq, Y += 24, Dir, 24, 10);
  Campo(B, "Data do Processamento", "txtDataProcessamentoTopServicos", Esq, Y += 24, Dir, 24, 10);
  // Drops the running value and jumps to 602, below the memo, which ends at 174 + 400 = 574. A
  // change to the memo's height must be made in this sum as well.
  Y = 202 + 400;
  Campo(B, "Linha Digitável", "txtLinhaDigitavelTopServicos", 0, Y, LarguraServicos, 26, 13, true, TAlinhamento::Centro);
  auto& Sw = Texto(B, "txtSwHouseServicos", {}, LarguraServicos - 12, 200, 12, 300, 7);
  Sw.Rotacao = 90;
  Corte(B, LarguraServicos);
  // Fr is held by reference and must outlive the report. The handler fills this band from the
  // title, the payer and the assignor, and prepares the instructions for the band after it.
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutServicos);
    const TVEZuCedente& C = Fr.Boleto().Cedente;
    const TVEZuSacado& S = T.Sacado;
    // The compensation band reads Fr.ListaInstrucoes without calling MontaInstrucoes itself, so
    // this call has to stay in a handler that runs earlier for the same title.
    Fr.MontaInstrucoes(T);
    Fr.LogoBanco(Fr.Controle<Rel::TImagem>("imgBancoTopServicos"));
    Fr.LogoEmpresa(T, Fr.Controle<Rel::TImagem>("imgLogoEmpresaServicos"));
    Fr.Rotulo("txtNumeroBancoTopServicos").Texto = Fr.TextoCodigoBanco();
    Fr.Rotulo("txtNomeCedenteTopServicos").Texto = Fr.LinhaCedente();
    Fr.Rotulo("txtEnderecoCedenteTopServicos").Texto = C.Logradouro + " " + C.NumeroRes + " " + C.Complemento +
                                                       "  " + "CEP: " + C.CEP + ",  " + C.Bairro + ", " + C.Cidade +
                                                       " " + C.UF;
    // Any Pessoa other than pJuridica is labelled CPF.
    Fr.Rotulo("txtNomeSacadoTopServicos").Texto =
        S.NomeSacado + "  " + (S.Pessoa == pJuridica ? "CNPJ: " : "CPF: ") + Fr.DocumentoSacado(T);
    Fr.Rotulo("txtEnderecoSacadoTopServicos").Texto = S.Logradouro + " " + S.Numero + S.Complemento + "  CEP: " +
                                                      S.CEP + ", " + S.Bairro + ", " + S.Cidade + " " + S.UF;
    Fr.Rotulo("txtLocalPagamentoTopServicos").Texto = T.LocalPagamento;
    Fr.Rotulo("txtDataVencimentoTopServicos").Texto = Fr.Vencimento(T);
    Fr.Rotulo("txtDataDocumentoTopServicos").Texto = Fr.Data(T.DataDocumento);
    Fr.Rotulo("txtNumeroDocumentoTopServicos").Texto = T.NumeroDocumento;
    Fr.Rotulo("txtEspecieDocTopServicos").Texto = T.EspecieDoc;
    Fr.Rotulo("txtCarteiraTopServicos").Texto = T.Carteira();
    Fr.Rotulo("txtCodigoCedenteTopServicos").Texto = Fr.AgenciaCodigo(T);
    Fr.Rotulo("txtNossoNumeroTopServicos").Texto = Fr.NossoNumeroImpresso(T);
    Fr.Rotulo("txtValorDocumentoTopServicos").Texto = Fr.Dinheiro(T.ValorDocumento(), true);
    Fr.Rotulo("txtDetalhamentoServicos").Texto = Linhas(T.Detalhamento);
    // The discount is printed from the title, while the fine and the charged amount below stay
    // blank.
    Fr.Rotulo("txtDescontoTopServicos").Texto = Fr.Dinheiro(T.ValorDesconto, true);
    Fr.Rotulo("txtMultaTopServicos").Texto.clear();
    Fr.Rotulo("txtValorCobradoTopServicos").Texto.clear();
    Fr.Rotulo("txtDataDocumentoTopServicos2").Texto = Fr.Data(T.DataDocumento);
    Fr.Rotulo("txtNumeroDocumentoTopServicos2").Texto = T.NumeroDocumento;
    Fr.Rotulo("txtDataProcessamentoTopServicos").Texto = Fr.DataProcessamento(T);
    Fr.Rotulo("txtLinhaDigitavelTopServicos").Texto = Fr.LinhaDigitavel(T);
    // This label is not part of the receipt: FichaServicos lists it as ValorCobrado of the
    // compensation part, and it is reached by name from here.
    Fr.Rotulo("txtValorCobradoServicos").Texto.clear();
  };
}

// Builds the lower band. Its handler differs from the shared defaults in the Carteira, the payer's
// address, split over two lines, and the instructions, to which it adds the title's own two.
void MontaFichaCompensacaoServicos(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutServicos, "RLBandTituloServicos", 384);
  MontaFicha(B, 0, 4, LarguraServicos, FichaServicos);
  B.Quebra = Rel::TQuebraPagina::Depois;
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutServicos);
    const TVEZuSacado& S = T.Sacado;
    TValoresFicha V = ValoresPadrao(Fr, T);
    V.Carteira = T.Carteira();
    V.EndSacado = S.Logradouro + " " + S.Numero + S.Complemento;
    V.CidadeSacado = "CEP: " + S.CEP + ", " + S.Bairro + ", " + S.Cidade + " " + S.UF;
    // A copy, so that the title's own lines do not stay behind in the list held by Fr.
    std::vector<std::string> Instrucoes = Fr.ListaInstrucoes;
    // Goes through pointers to avoid copying the strings. Empty instructions are skipped so they
    // add no blank lines: with three lines in the list, an empty Instrucao1 and a filled
    // Instrucao2, the result has four lines.
    for (const std::string* I : {&T.Instrucao1, &T.Instrucao2})
      if (!I->empty()) Instrucoes.push_back(*I);
    V.Instrucoes = Linhas(Instrucoes);
    PreencheFicha(Fr, T, FichaServicos, V);
  };
}

}  // namespace

// The receipt is built before the compensation part, whose handler depends on work done in the
// receipt's. The page break is set on the second band alone, so both parts, 703 + 384 = 1087
// units, share one page.
void MontaLayoutServicos(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TRelatorio& R = Fr.LayoutServicos;
  R.Papel = Rel::PapelA4;
  R.Margens = {4, 5, 3, 5};
  InicioRelatorio(Fr, R, {"txtSwHouseServicos"});
  MontaReciboServicos(Fr);
  MontaFichaCompensacaoServicos(Fr);
}

}  // namespace Boletos
