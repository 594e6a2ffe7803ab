#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Credisis.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

std::string ComandoCredisis240(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "50";
    case toRemessaCancelarInstrucao: return "51";
    case toRemessaAlterarDadosEmissaoBloqueto: return "31";
    default: return "01";
  }
}

std::string EspecieCredisis240(const std::string& EspecieDoc) {
  constexpr struct {
    const char *Sigla, *Codigo;
  } Especies[] = {{"DMI", "03"}, {"DSI", "05"}, {"NP", "12"},
                  {"RC", "17"},  {"NE", "21"},  {"NF", "23"}};
  for (const auto& E : Especies)
    if (EspecieDoc == E.Sigla) return E.Codigo;
  return EspecieDoc;
}

std::string CodigoEmissao(TVEZuResponEmissao Emissao) {
  switch (Emissao) {
    case tbCliEmite: return "22";
    case tbBancoEmite: return "11";
    case tbBancoReemite: return "41";
    case tbBancoNaoReemite: return "52";
    default:
      throw EVEZuException(
          "Emissão tbBancoPreEmite não é aceita pela CrediSIS no CNAB 240: escolha quem emite o "
          "boleto.");
  }
}

std::string CodigoProtestoCredisis240(const TVEZuTitulo& Titulo) {
  const auto PorNegativacao = [&] { return Titulo.TipoDiasNegativacao == tcdUteis ? "5" : "4"; };
  switch (Titulo.CodigoProtestoNegativacao) {
    case cpnProtestarCorridos: return "1";
    case cpnProtestarUteis: return "2";
    case cpnNaoProtestar: return "3";
    case cpnNegativar: return PorNegativacao();
    case cpnNegativarSemProtesto: return "6";
    default:
      if (Titulo.DataNegativacao > 0) return PorNegativacao();
      if (Titulo.DataProtesto > 0) return Titulo.TipoDiasProtesto == tcdUteis ? "2" : "1";
      return "3";
  }
}

// An amount in cents written as 13 digits and "00", or 15 zeros without one.
std::string ValorCom00(Currency Valor) {
  return Valor > Currency() ? ValorEmCentavos(Valor, 13) + "00" : Zeros(15);
}

std::string TipoInscricaoCredisis240(TVEZuPessoa Pessoa) { return Pessoa == pJuridica ? "2" : "1"; }

}  // namespace

std::string TVEZuBancoCredisis::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TVEZuCedente& C = Cedente();
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Tipo = TipoInscricaoCredisis240(C.TipoInscricao);
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const std::string Conta =
      PreencheEsquerda(SoDigitos(C.Conta()), 12) + PreencheDireita(C.ContaDigito, 1, U'0') + " ";
  const TDateTime Agora = Boleto().Relogio();
  const std::string Arquivo =
      Banco + "0000" + "0" + Brancos(9) + Tipo + PreencheEsquerda(Documento, 14) +
      PreencheEsquerda(C.Convenio, 20) + PreencheEsquerda(C.Agencia(), 5) + " " + Conta +
      PreencheDireita(Utf8::Maiusculas(RetiraAcentos(C.Nome)), 30) +
      PreencheDireita("097CENTRALCREDI", 30) + Brancos(10) + "1" + Data8(Agora) +
      FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) + "101" + Brancos(56) +
      "CSP" + Brancos(15);
  const std::string Lote = Banco + "0001" + "1" + "R" + "01" + Brancos(2) + "060" + " " + Tipo +
                           PreencheEsquerda(Documento, 15) + PreencheEsquerda(C.Convenio, 20) +
                           PreencheEsquerda(C.Agencia(), 5) + " " + Conta +
                           PreencheDireita(C.Nome, 30) + Brancos(80) +
                           ZerosEsquerda(NumeroRemessa, 8) + Data8(Agora) + Brancos(41);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoCredisis::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const std::string Emissao = CodigoEmissao(C.ResponEmissao);
  const std::string N20 = PreencheDireita(PegaNossoNumeroImpresso(Titulo), 20);
  const int64_t Indice = IndiceNaLista(Boleto(), Titulo);
  const std::string Codigo = ComandoCredisis240(Titulo.Ocorrencia.Tipo);
  const auto Inicio = [&](int64_t Ordem, const char* Segmento) {
    return ZerosEsquerda(Numero, 3) + "0001" + "3" + ZerosEsquerda(3 * Indice + Ordem, 5) +
           Segmento + " " + Codigo;
  };
  const TDateTime Vencimento = Titulo.Vencimento();
  const bool ComJuros = Titulo.ValorMoraJuros > Currency();
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  const bool DescontoDatado = ComDesconto && Titulo.DataDesconto > 0;

  const std::string P =
      Inicio(1, "P") + PreencheEsquerda(C.Agencia(), 5) + " " + PreencheEsquerda(C.Conta(), 12) +
      PreencheDireita(C.ContaDigito, 1, U'0') + " " + N20 + "1" + "1" + " " + Emissao +
      PreencheDireita(Titulo.NumeroDocumento, 15) + Data8(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 15) + PreencheEsquerda(C.Agencia(), 5) + " " +
      PreencheDireita(EspecieCredisis240(Titulo.EspecieDoc), 2) +
      (Titulo.Aceite == acSim ? "A" : "N") + Data8(Titulo.DataDocumento) + (ComJuros ? "1" : "3") +
      (ComJuros && Titulo.DataMoraJuros > 0 ? Data8(Titulo.DataMoraJuros) : Zeros(8)) +
      ValorCom00(Titulo.ValorMoraJuros) +
      (DescontoDatado ? "1"
       : ComDesconto  ? "3"
                      : "0") +
      (DescontoDatado ? Data8(Titulo.DataDesconto) : Zeros(8)) + ValorCom00(Titulo.ValorDesconto) +
      Brancos(30) + PreencheDireita(Titulo.SeuNumero, 25) + CodigoProtestoCredisis240(Titulo) +
      (Titulo.DataProtesto > Vencimento
           ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2)
           : "00") +
      Brancos(4) + "09" + Brancos(11);

  const std::string Cep = SoDigitos(S.CEP);
  const std::string Q =
      Inicio(2, "Q") + TipoInscricaoCredisis240(S.Pessoa) +
      PreencheEsquerda(SoDigitos(S.CNPJCPF), 15) + PreencheDireita(S.NomeSacado, 40) +
      PreencheDireita(S.Logradouro + " " + S.Numero + " " + S.Complemento, 40) +
      PreencheDireita(S.Bairro, 15) + PreencheEsquerda(Cep.substr(0, 5), 5) +
      PreencheDireita(Cep.size() > 5 ? Cep.substr(5, 3) : "", 3) + PreencheDireita(S.Cidade, 15) +
      PreencheDireita(S.UF, 2) + Brancos(56) + "097" + N20 + Brancos(8);

  const std::string Desconto2 = PreencheDireita(PegaCodigoTipoDesconto(Titulo.TipoDesconto2), 1);
  const bool ComMulta = Titulo.PercentualMulta > 0;
  const std::string R =
      Inicio(3, "R") + Desconto2 + (Desconto2 == "0" ? Zeros(8) : Data8(Titulo.DataDesconto2)) +
      (Titulo.ValorDesconto2 > Currency() ? ValorEmCentavos(Titulo.ValorDesconto2, 15)
                                          : Brancos(15)) +
      "0" + Brancos(23) + (ComMulta ? "2" : "1") +
      (ComMulta ? Data8(Titulo.DataMulta) : Brancos(8)) +
      (ComMulta
           ? ZerosEsquerda(InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2), 13) +
                 "00"
           : Zeros(15)) +
      Brancos(10) + PreencheDireita(Titulo.Instrucao1, 40) +
      PreencheDireita(Titulo.Instrucao2, 40) + Brancos(61);
  return P + "\r\n" + Q + "\r\n" + R;
}

std::string TVEZuBancoCredisis::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const int64_t Entradas = static_cast<int64_t>(Remessa.size());
  const std::string Banco = ZerosEsquerda(Numero, 3);
  return Banco + "0001" + "5" + Brancos(9) + ZerosEsquerda(3 * Entradas - 1, 6) + Zeros(6) +
         Zeros(17) + Brancos(194) + "\r\n" + Banco + "9999" + "9" + Brancos(9) + "000001" +
         ZerosEsquerda(3 * Entradas + 1, 6) + Brancos(211);
}

void TVEZuBancoCredisis::LeRetorno240(const std::vector<std::string>& Linhas) {
  TComponenteBoleto& B = Boleto();
  TVEZuCedente& C = Cedente();
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  if (InteiroDoTexto(CampoDaLinha(Cabecalho, 1, 3)).value_or(-1) != 97)
    throw EVEZuException(B.NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  B.DataArquivo = DataDoTexto(CampoDaLinha(Cabecalho, 144, 8));
  B.NumeroArquivo = static_cast<int>(NumeroOuZero(CampoDaLinha(Cabecalho, 158, 6)));
  const std::string NomeCedente = CampoAparado(Cabecalho, 73, 30);
  const std::string Documento = SoDigitos(CampoDaLinha(Cabecalho, 19, 14));
  const std::string CampoConvenio = Utf8::Apara(CampoDaLinha(Cabecalho, 33, 9));
  const size_t Primeiro = CampoConvenio.find_first_not_of('0');
  const std::string Convenio =
      Primeiro == std::string::npos ? std::string() : CampoConvenio.substr(Primeiro);
  if (!B.LeCedenteRetorno && Documento != SoDigitos(C.CNPJCPF()))
    throw EVEZuException("CNPJ\\CPF do arquivo inválido");
  if (B.LeCedenteRetorno) {
    C.Nome = NomeCedente;
    C.AtribuiCNPJCPF(Documento);
    C.Convenio = Convenio;
    C.AtribuiAgencia(CampoAparado(Cabecalho, 53, 5));
    C.AgenciaDigito = CampoDaLinha(Cabecalho, 58, 1);
    C.AtribuiConta(CampoAparado(Cabecalho, 59, 12));
    C.ContaDigito = CampoDaLinha(Cabecalho, 71, 1);
  }
  C.TipoInscricao = CampoDaLinha(Cabecalho, 18, 1) == "1" ? pFisica : pJuridica;

  B.ListadeBoletos.Limpa();
  TVEZuTitulo* Atual = nullptr;
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    if (CampoDaLinha(Linha, 8, 1) != "3") continue;
    const std::string Segmento = CampoDaLinha(Linha, 14, 1);
    if (Segmento == "T") {
      Atual = &B.CriaTituloNaLista();
      TVEZuTitulo& T = *Atual;
      T.Ocorrencia.Tipo =
          ConverteCodigoParaOcorrencia(static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 16, 2))));
      T.AtribuiNossoNumero(CampoDaLinha(Linha, 52, 6));
      T.AtribuiCarteira(CampoDaLinha(Linha, 58, 1));
      T.NumeroDocumento = CampoDaLinha(Linha, 59, 15);
      if (const std::string Vencimento = CampoDaLinha(Linha, 74, 8); Vencimento != "00000000")
        T.AtribuiVencimento(DataDoTexto(Vencimento));
      T.AtribuiValorDocumento(ValorDoCampo(Linha, 82, 15));
      T.SeuNumero = CampoDaLinha(Linha, 106, 25);
      T.ValorDespesaCobranca = ValorDoCampo(Linha, 199, 15);
      for (size_t Posicao = 214; Posicao <= 222; Posicao += 2) {
        const std::string Motivo = CampoDaLinha(Linha, Posicao, 2);
        if (Utf8::Apara(Motivo).empty()) continue;
        T.MotivoRejeicaoComando.push_back(Motivo);
        T.DescricaoMotivoRejeicaoComando.push_back(
            DescreveMotivoRejeicao(T.Ocorrencia.Tipo, static_cast<int>(NumeroOuZero(Motivo))));
      }
      if (Utf8::Apara(T.NumeroDocumento).empty()) T.NumeroDocumento = T.NossoNumero();
    } else if (Segmento == "U" && Atual) {
      TVEZuTitulo& T = *Atual;
      T.ValorMoraJuros = ValorDoCampo(Linha, 18, 15);
      T.ValorDesconto = ValorDoCampo(Linha, 33, 15);
      T.ValorAbatimento = ValorDoCampo(Linha, 48, 15);
      T.ValorIOF = ValorDoCampo(Linha, 63, 15);
      T.ValorRecebido = ValorDoCampo(Linha, 78, 15);
      T.ValorOutrasDespesas = ValorDoCampo(Linha, 108, 15);
      T.ValorOutrosCreditos = ValorDoCampo(Linha, 123, 15);
      if (const std::string Data = CampoDaLinha(Linha, 138, 8); Data != "00000000")
        T.DataOcorrencia = DataDoTexto(Data);
      if (const std::string Data = CampoDaLinha(Linha, 146, 8); Data != "00000000")
        T.DataCredito = DataDoTexto(Data);
    }
  }
}
