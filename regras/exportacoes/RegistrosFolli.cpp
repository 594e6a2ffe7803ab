#include "regras/exportacoes/RegistrosFolli.h"

#include <cstdio>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/exportacoes/CamposFixos.h"

namespace {

std::string Valor12(const TDecimal& V) { return ValorOuCerquilhas(V, 12, 2); }

const TDecimal ZeroFolli(0, 2);

std::string DoisDigitos(int N) {
  char Texto[8];
  std::snprintf(Texto, sizeof Texto, "%02d", N);
  return Texto;
}

std::string MesDia(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  return DoisDigitos(D.Mes) + DoisDigitos(D.Dia);
}

std::string AnoMesDia(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  char Texto[16];
  std::snprintf(Texto, sizeof Texto, "%04d%02d%02d", D.Ano, D.Mes, D.Dia);
  return Texto;
}

bool Definida(TDateTime Data) { return Data != 0; }

// The CNPJ as stored, or the CPF when the CNPJ is blank.
std::string DocumentoNota(const TNotaFolli& N) { return TextoFixo(Utf8::Apara(N.Cnpj).empty() ? N.Cpf : N.Cnpj, 18); }

bool Propria(const TNotaFolli& N) { return N.Origem != TOrigemNotaFolli::Recebida; }

bool NotaSemCodigo(const TNotaFolli& N) { return Propria(N) && N.CodigoNota == 0; }

// The IR rate counts only when the invoice has an IR value.
TDecimal AliquotaIrNota(const TNotaFolli& N) { return N.ValorIr.EhZero() ? ZeroFolli : N.PercentualIr; }

}  // namespace

std::string CodigoNotaFolli(const TNotaFolli& N, std::string_view TipoEmpresa) {
  if (N.Origem == TOrigemNotaFolli::Saida && N.StatusNota == "C") return N.NotaServico == "S" ? "5" : "4";
  switch (N.Classificacao) {
    case 1: return TipoEmpresa == "I" ? "1" : "2";
    case 2: return "3";
    case 3: return "6";
    default: return "";
  }
}

std::string CabecalhoNotaFolli(const TNotaFolli& N, std::string_view TipoEmpresa) {
  std::string L;
  switch (N.Origem) {
    case TOrigemNotaFolli::Saida: {
      const bool Rps = Definida(N.DataEmissaoRps);
      const TDateTime A = Rps ? N.DataEmissaoRps : N.DataEmissao;
      const TDateTime B = Rps ? N.DataEmissaoRps : (Definida(N.DataSaida) ? N.DataSaida : N.DataEmissao);
      L = MesDia(A) + AnoMesDia(B) + TextoFixo(N.Especie, 5) + TextoFixo(N.Serie, 5) +
          InteiroOuCerquilhas(N.CodigoNota, 6) + InteiroOuCerquilhas(N.CodigoNota, 6);
      break;
    }
    case TOrigemNotaFolli::Recebida:
      L = MesDia(N.DataLancamento) + AnoMesDia(N.DataEmissao) + TextoFixo(N.Especie, 5) + TextoFixo(N.Serie, 5) +
          InteiroOuCerquilhas(N.CodigoNota, 6);
      break;
    case TOrigemNotaFolli::EntradaPropria:
      L = MesDia(Definida(N.DataSaida) ? N.DataSaida : N.DataEmissao) + AnoMesDia(N.DataEmissao) +
          TextoFixo(N.Especie, 5) + TextoFixo(N.Serie, 5) + InteiroOuCerquilhas(N.CodigoNota, 6);
      break;
  }
  return L + DocumentoNota(N) + CodigoNotaFolli(N, TipoEmpresa);
}

std::string ItemNotaFolli(const TNotaFolli& N, const TItemNotaFolli& I) {
  const bool SemProduto = I.TipoProduto == 10;
  const TDecimal AliquotaIss = N.PercentualIss;
  const TDecimal AliquotaIr = AliquotaIrNota(N);
  const bool TemIss = !AliquotaIss.EhZero();
  const bool TemIr = !AliquotaIr.EhZero();
  const TDecimal SemIpi = I.ValorTotal - I.ValorIpi;
  std::string L = InteiroOuCerquilhas(SemProduto ? 0 : I.Grade, 5) + TextoFixo(I.NaturezaFiscal, 7) +
                  ValorOuCerquilhas(SemProduto ? ZeroFolli : I.Quantidade, 12, 4) +
                  ValorOuCerquilhas(I.PesoBruto, 12, 4);
  L += Valor12(I.ValorTotal) + Valor12(I.BaseIcms) + Valor12(I.AliquotaIcms) + Valor12(I.ValorIcms);
  L += Valor12(I.TipoTributacaoIcms == "I" ? SemIpi : ZeroFolli) +
       Valor12(I.TipoTributacaoIcms == "O" ? SemIpi : ZeroFolli);
  L += Valor12(I.BaseIpi) + Valor12(I.AliquotaIpi) + Valor12(I.ValorIpi);
  L += Valor12(I.TipoTributacaoIpi == "I" ? I.ValorTotal : ZeroFolli) +
       Valor12(I.TipoTributacaoIpi == "O" ? I.ValorTotal : ZeroFolli);
  L += Valor12(TemIss ? I.ValorTotal : ZeroFolli) + Valor12(AliquotaIss) +
       Valor12(TemIss ? TDecimal::Percentual(AliquotaIss, I.ValorTotal, 2) : ZeroFolli);
  L += Valor12(AliquotaIr) + Valor12(TemIr ? TDecimal::Percentual(AliquotaIr, I.ValorTotal, 2) : ZeroFolli);
  L += Valor12(ZeroFolli) + Valor12(ZeroFolli) + Valor12(ZeroFolli) + Space(47);
  return L;
}

std::string ServicoNotaFolli(const TNotaFolli& N) {
  const bool Recebida = N.Origem == TOrigemNotaFolli::Recebida;
  const TDecimal Valor = Recebida ? N.ValorTotal : N.ValorServico;
  const TDecimal Iss = Recebida ? TDecimal::Percentual(N.PercentualIss, N.ValorTotal, 2) : N.ValorIss;
  std::string L = "00000" + TextoFixo(N.CodigoServico, 7) + ValorOuCerquilhas(ZeroFolli, 12, 4) +
                  ValorOuCerquilhas(ZeroFolli, 12, 4) + Valor12(Valor);
  for (int I = 0; I < 10; ++I) L += Valor12(ZeroFolli);
  L += Valor12(Valor) + Valor12(N.PercentualIss) + Valor12(Iss) + Valor12(AliquotaIrNota(N)) + Valor12(N.ValorIr);
  L += Valor12(ZeroFolli) + Valor12(ZeroFolli) + Valor12(ZeroFolli) + Space(47);
  return L;
}

void AcrescentaNotaFolli(TArquivoFolli& Arquivo, const TNotaFolli& N, std::string_view TipoEmpresa) {
  if (NotaSemCodigo(N)) return;
  ++Arquivo.Notas;
  // A cancelled own entry invoice is counted and written without lines.
  if (N.Origem == TOrigemNotaFolli::EntradaPropria && N.StatusNota == "C") return;
  Arquivo.Linhas.push_back(CabecalhoNotaFolli(N, TipoEmpresa));
  if (N.Classificacao == 2) {
    Arquivo.Linhas.push_back(ServicoNotaFolli(N));
    return;
  }
  for (const TItemNotaFolli& I : N.Itens) Arquivo.Linhas.push_back(ItemNotaFolli(N, I));
}

std::string ProdutoFolli(const TProdutoFolli& P) {
  return "598," + InteiroOuCerquilhas(P.Grade, 5) + TextoFixo(P.Descricao, 30) + TextoFixo(P.ClassificacaoFiscal, 12) +
         TextoFixo(P.Unidade, 2) + Space(508) + TextoFixo(P.CodigoProduto, 14) + Space(27);
}

namespace {

bool PessoaJuridicaFolli(const TEntidadeFolli& E) { return E.PessoaJuridica == "S"; }

std::string DocumentoEntidade(const TEntidadeFolli& E) { return PessoaJuridicaFolli(E) ? E.Cnpj : E.Cpf; }

std::string TelefoneEntidade(const TEntidadeFolli& E) {
  return PessoaJuridicaFolli(E) ? E.TelefoneComercial : E.TelefoneResidencial;
}

bool DocumentoEmBranco(const std::string& Documento) {
  for (char C : Documento)
    if (C != '.' && C != '/' && C != '-' && static_cast<unsigned char>(C) > ' ') return false;
  return true;
}

std::string LinhaEntidade(const TEntidadeFolli& E, TTipoEntidadeFolli Tipo) {
  const std::string& Conta = Tipo == TTipoEntidadeFolli::Cliente ? E.ContaCliente : E.ContaFornecedor;
  return "275," + InteiroOuCerquilhas(E.Codigo, 5) + TextoFixo(DocumentoEntidade(E), 18) + TextoFixo(E.Nome, 40) +
         TextoFixo(E.NomeReduzido, 15) + TextoFixo(E.Endereco + " " + E.Numero + " " + E.Complemento, 40) +
         TextoFixo(E.Bairro, 20) + TextoFixo(E.Cep, 9) + TextoFixo(E.Cidade, 25) + TextoFixo(E.SiglaEstado, 2) +
         TextoFixo(TelefoneEntidade(E), 15) + TextoFixo(E.TelefoneFax, 15) + TextoFixo(E.InscricaoEstadual, 15) +
         TextoFixo(Conta, 15) + Space(41);
}

std::string LinhaErroEntidade(const TEntidadeFolli& E, TTipoEntidadeFolli Tipo) {
  return std::string(Tipo == TTipoEntidadeFolli::Cliente ? "Cliente" : "Fornecedor") + " sem CNPJ/CPF" +
         " Código:" + InteiroOuCerquilhas(E.Codigo, 5) + " Nome:" + TextoFixo(E.Nome, 40) +
         " Telefone:" + TextoFixo(TelefoneEntidade(E), 15);
}

}  // namespace

void AcrescentaEntidadeFolli(TArquivosEntidadesFolli& A, const TEntidadeFolli& E, TTipoEntidadeFolli Tipo) {
  const bool Cliente = Tipo == TTipoEntidadeFolli::Cliente;
  if (DocumentoEmBranco(DocumentoEntidade(E))) {
    ++(Cliente ? A.ClientesComProblema : A.FornecedoresComProblema);
    A.Erros.push_back(LinhaErroEntidade(E, Tipo));
    return;
  }
  ++(Cliente ? A.ClientesExportados : A.FornecedoresExportados);
  (Cliente ? A.Clientes : A.Fornecedores).push_back(LinhaEntidade(E, Tipo));
}

std::string ResumoEntidadesFolli(const TArquivosEntidadesFolli& A) {
  return "Clientes Exportados:" + std::to_string(A.ClientesExportados) +
         "\rFornecedores Exportados:" + std::to_string(A.FornecedoresExportados) +
         "\rClientes com problemas não exportados:" + std::to_string(A.ClientesComProblema) +
         "\rFornecedores com problemas não  Exportados:" + std::to_string(A.FornecedoresComProblema);
}
