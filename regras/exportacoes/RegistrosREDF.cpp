#include "regras/exportacoes/RegistrosREDF.h"

#include <algorithm>
#include <tuple>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/exportacoes/CamposFixos.h"

namespace {

constexpr char SeparadorREDF = '|';

struct TLinhaREDF {
  std::string Texto;
  explicit TLinhaREDF(const char* Tipo) : Texto(Tipo) {}
  TLinhaREDF& operator<<(const std::string& Campo) {
    Texto += SeparadorREDF;
    Texto += Campo;
    return *this;
  }
};

std::string SemPontuacao(const std::string& Texto) { return Utf8::Apara(RetiraCaracteres(Texto, "./-")); }
std::string Aparado(const std::string& Texto) { return Utf8::Apara(Texto); }
std::string DataREDF(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }
std::string DataHoraREDF(TDateTime Data) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", Data); }
std::string V(const TDecimal& Valor, int Largura, int Decimais, const char* Campo) {
  return NumeroVirgula(Valor, Largura, Decimais, Campo);
}
std::string SemQuebras(const std::string& Texto) { return RetiraEnter(Texto, " "); }

}  // namespace

std::string Registro10REDF(const std::string& Cnpj, TDateTime Primeira, TDateTime Ultima) {
  return (TLinhaREDF("10") << "1,00" << RetiraCaracteres(Cnpj, "./-") << DataREDF(Primeira) << DataREDF(Ultima)).Texto;
}

std::string Registro20REDF(const TNotaREDF& N, char Operacao, const std::string& Ccm) {
  const bool Exterior = N.Pais != 1;
  const std::string Cfop = N.Naturezas.empty() ? "" : Aparado(RetiraCaracteres(N.Naturezas.back().Cfop, "."));
  const TDateTime Saida = (N.Saida != 0 ? N.Saida : N.Emissao) + (N.HoraSaida - static_cast<long>(N.HoraSaida));
  TLinhaREDF L("20");
  L << std::string(1, Operacao) << (Operacao == 'C' ? SemQuebras(N.MotivoCancelamento) : "")
    << Aparado(Left(N.DescricaoNaturezas, 60)) << Aparado(N.Serie) << std::to_string(N.Numero)
    << DataHoraREDF(static_cast<long>(N.Emissao)) << DataHoraREDF(Saida) << (N.EntradaSaida == "E" ? "0" : "1") << Cfop
    << "" << SemPontuacao(Ccm) << SemPontuacao(N.Cnpj.empty() ? N.Cpf : N.Cnpj) << Aparado(N.Nome)
    << Aparado(N.Endereco) << Aparado(N.NumeroEndereco) << Aparado(N.Complemento) << Aparado(N.Bairro)
    << (Exterior ? "EXTERIOR" : Aparado(N.Cidade)) << (Exterior ? "EX" : Aparado(N.Uf))
    << (Exterior ? "" : Aparado(RetiraCaracteres(N.Cep, "-"))) << Aparado(N.NomePais) << ""
    << SemPontuacao(N.InscEstadual);
  return L.Texto;
}

std::vector<std::string> Registros30REDF(const TNotaREDF& N) {
  std::vector<std::string> Linhas;
  if (N.Itens.size() == 1 && Aparado(N.Itens.front().CodigoProduto).empty()) {
    const TDecimal Zero;
    Linhas.push_back((TLinhaREDF("30") << "0"
                                       << "Nota Fiscal Complementar sem Itens"
                                       << ""
                                       << "00" << V(Zero, 12, 4, "Quantidade") << V(Zero, 16, 4, "Valor Unitário")
                                       << V(Zero, 15, 2, "Valor Total") << "000" << V(Zero, 5, 2, "Alíquota do ICMS")
                                       << V(Zero, 5, 2, "Alíquota do IPI") << V(Zero, 15, 2, "Valor do IPI"))
                         .Texto);
    return Linhas;
  }
  for (const TItemREDF& I : N.Itens) {
    if (Aparado(I.CodigoProduto).empty()) continue;
    const std::string Descricao = SemQuebras(I.Descricao);
    const std::string Texto =
        N.Naturezas.size() == 1
            ? Aparado(Left(Descricao, 120))
            : Aparado(Left(Descricao, 109)) + " CFOP: " + Left(RetiraCaracteres(I.CodigoNatureza, "."), 4);
    Linhas.push_back(
        (TLinhaREDF("30") << Aparado(I.CodigoProduto) << Texto << SemPontuacao(I.Ncm) << Aparado(I.Unidade)
                          << V(I.Quantidade, 12, 4, "Quantidade") << V(I.ValorUnitario, 16, 4, "Valor Unitário")
                          << V(TDecimal::Produto(I.Quantidade, I.ValorUnitario, 2), 15, 2, "Valor Total")
                          << InteiroFixo(I.Origem, 1, "Origem") + InteiroFixo(I.SituacaoIcms, 2, "CST")
                          << V(I.AliquotaIcms, 5, 2, "Alíquota do ICMS") << V(I.AliquotaIpi, 5, 2, "Alíquota do IPI")
                          << V(I.ValorIpi, 15, 2, "Valor do IPI"))
            .Texto);
  }
  return Linhas;
}

std::string Registro40REDF(const TNotaREDF& N) {
  TLinhaREDF L("40");
  const std::pair<const TDecimal*, const char*> Valores[] = {{&N.BaseIcms, "Base do ICMS"},
                                                             {&N.TotalIcms, "Valor do ICMS"},
                                                             {&N.BaseIcmsSt, "Base do ICMS ST"},
                                                             {&N.ValorIcmsSt, "Valor do ICMS ST"},
                                                             {&N.TotalMercadorias, "Total dos Produtos"},
                                                             {&N.Frete, "Frete"},
                                                             {&N.Seguro, "Seguro"},
                                                             {&N.Desconto, "Desconto"},
                                                             {&N.TotalIpi, "Valor do IPI"},
                                                             {&N.Despesas, "Outras Despesas"},
                                                             {&N.TotalNota, "Total da Nota"},
                                                             {&N.ValorServico, "Valor dos Serviços"}};
  for (const auto& [Valor, Campo] : Valores) L << V(*Valor, 15, 2, Campo);
  L << V(N.PercentualIss, 5, 2, "Alíquota do ISS") << V(N.ValorIss, 15, 2, "Valor do ISS");
  return L.Texto;
}

std::string Registro50REDF(const TNotaREDF& N) {
  std::string Resto;
  if (!Aparado(N.NumeroTransportadora).empty()) Resto += ", " + Aparado(N.NumeroTransportadora);
  if (!Aparado(N.ComplementoTransportadora).empty()) Resto += " - " + Aparado(N.ComplementoTransportadora);
  const std::string Endereco = Aparado(N.EnderecoTransportadora) + Left(Aparado(Resto), 60);
  const std::string Documento = N.CnpjTransportadora.empty() ? N.CpfTransportadora : N.CnpjTransportadora;
  TLinhaREDF L("50");
  L << std::to_string(std::max(0, N.TipoFrete - 1)) << SemPontuacao(Documento) << Aparado(N.NomeTransportadora)
    << SemPontuacao(N.IETransportadora) << Endereco << Aparado(N.CidadeTransportadora)
    << Aparado(N.EstadoTransportadora) << Aparado(N.Placa) << Aparado(N.UfPlaca)
    << (N.Volumes.EhZero() ? "" : N.Volumes.ComEscala(0).ParaTexto()) << Aparado(N.Especie) << Aparado(N.Marca)
    << Aparado(N.NumeracaoVolumes) << (N.PesoLiquido.EhZero() ? "" : V(N.PesoLiquido, 15, 3, "Peso Líquido"))
    << (N.PesoBruto.EhZero() ? "" : V(N.PesoBruto, 15, 3, "Peso Bruto"));
  return L.Texto;
}

std::optional<std::string> Registro60REDF(const TNotaREDF& N, TMensagensREDF Mensagens) {
  std::string Parcelas;
  for (const TParcelaREDF& P : N.Parcelas) {
    std::string Valor = P.Valor.ComEscala(2).ParaTexto();
    if (Valor.size() > 15)
      throw ECampoExportacao("Valor da Parcela", "O valor do campo Valor da Parcela não cabe em 15 posições.");
    Parcelas += P.Documento + " Vcto: " + FormatDateTime("dd/mm/yy", P.Vencimento) + " Vlr: " + Valor + " ";
  }
  std::string Texto;
  switch (Mensagens) {
    case TMensagensREDF::Todas: Texto = N.MensagemCalculada + " " + N.MensagemFiscal + " " + N.MensagemAdicional; break;
    case TMensagensREDF::Nenhuma: break;
    case TMensagensREDF::SoFiscal: Texto = N.MensagemCalculada + " " + N.MensagemFiscal; break;
    case TMensagensREDF::SoNaoFiscal: Texto = N.MensagemAdicional; break;
  }
  Texto = StrTransform(SemQuebras(Texto), "\t", " ");
  if (Parcelas.empty() && Texto.empty()) return std::nullopt;
  return (TLinhaREDF("60") << Parcelas << "" << Texto).Texto;
}

std::string Registro90REDF(const TContagemREDF& C) {
  TLinhaREDF L("90");
  for (int64_t Conta : {C.R20, C.R30, C.R40, C.R50, C.R60}) L << InteiroFixo(Conta, 5, "Total de registros");
  return L.Texto;
}

TArquivosREDF GeraREDF(const std::string& Cnpj, const std::string& Ccm, std::vector<TNotaREDF> Notas,
                       const TOpcoesREDF& Opcoes) {
  TArquivosREDF A;
  if (Notas.empty()) return A;
  std::stable_sort(Notas.begin(), Notas.end(), [](const TNotaREDF& X, const TNotaREDF& Y) {
    return std::tie(X.Serie, X.Numero) < std::tie(Y.Serie, Y.Numero);
  });
  auto Limites = [&](bool SoCanceladas) {
    TDateTime Primeira = 0, Ultima = 0;
    bool Achou = false;
    for (const TNotaREDF& N : Notas) {
      if (SoCanceladas && N.Status != "C") continue;
      const TDateTime Dia = static_cast<long>(N.Emissao);
      Primeira = Achou ? std::min(Primeira, Dia) : Dia;
      Ultima = Achou ? std::max(Ultima, Dia) : Dia;
      Achou = true;
    }
    return std::pair{Primeira, Ultima};
  };
  auto [Primeira, Ultima] = Limites(false);
  A.Inclusao.push_back(Registro10REDF(Cnpj, Primeira, Ultima));
  TContagemREDF& C = A.Contagem;
  for (const TNotaREDF& N : Notas) {
    A.Inclusao.push_back(Registro20REDF(N, Opcoes.Operacao, Ccm));
    ++C.R20;
    for (std::string& L : NoRegistro("30", N.Numero, [&] { return Registros30REDF(N); }))
      A.Inclusao.push_back(std::move(L)), ++C.R30;
    A.Inclusao.push_back(NoRegistro("40", N.Numero, [&] { return Registro40REDF(N); })), ++C.R40;
    A.Inclusao.push_back(NoRegistro("50", N.Numero, [&] { return Registro50REDF(N); })), ++C.R50;
    if (Opcoes.Registro60)
      if (auto L = NoRegistro("60", N.Numero, [&] { return Registro60REDF(N, Opcoes.Mensagens); }))
        A.Inclusao.push_back(std::move(*L)), ++C.R60;
    if (N.Status == "C") ++A.Canceladas;
  }
  A.Inclusao.push_back(NoRegistro("90", 0, [&] { return Registro90REDF(C); }));
  if (A.Canceladas == 0) return A;
  auto [PrimeiraC, UltimaC] = Limites(true);
  A.Cancelamento.push_back(Registro10REDF(Cnpj, PrimeiraC, UltimaC));
  for (const TNotaREDF& N : Notas)
    if (N.Status == "C") A.Cancelamento.push_back(Registro20REDF(N, 'C', Ccm));
  TContagemREDF Canceladas;
  Canceladas.R20 = A.Canceladas;
  A.Cancelamento.push_back(NoRegistro("90", 0, [&] { return Registro90REDF(Canceladas); }));
  return A;
}

std::string MensagemREDF(const TArquivosREDF& A) {
  std::string M = "Arquivo REDF gerado com sucesso !\r\r";
  const TContagemREDF& C = A.Contagem;
  const std::pair<const char*, int64_t> Linhas[] = {
      {"Regiotros Tipo 20: ", C.R20}, {"Regiotros Tipo 30: ", C.R30}, {"Regiotros Tipo 40: ", C.R40},
      {"Regiotros Tipo 50: ", C.R50}, {"Regiotros Tipo 60: ", C.R60}, {"Notas Canceladas.: ", A.Canceladas}};
  for (const auto& [Texto, Conta] : Linhas)
    if (Conta != 0) M += Texto + InteiroFixo(Conta, 8, "Total de registros") + "\r";
  return M;
}
